/*
 * Decides bank or throw for three computer players from the state of a turn flow, and loads the
 * Expert's table on demand. Easy and Good hand BankIf their own rule, which is asked only once a
 * bank is possible and accepted. The Expert makes those checks itself and falls back on Good's
 * decision when its table cannot serve. In the table source, the fault, notice and problem calls
 * all go through Table(), so load_ is filled before they read it.
 */
#include "strategy/Strategy.h"

#include "engine/Strengths.h"
#include "engine/TurnFlow.h"
#include "strategy/GoodPlan.h"

#include <random>

namespace {

// Throw unless a bank is possible now and `wants` says bank.
template <typename Wants> TDecision BankIf(const TTurnFlow& flow, const Wants& wants) {
    if (!flow.CanBank()) {
        return TDecision::Throw;
    }
    const TSubmitResult verdict = flow.BankVerdictNow();
    if (!BankAccepted(verdict)) {
        return TDecision::Throw;
    }
    return wants(verdict) ? TDecision::Bank : TDecision::Throw;
}

TDecision GoodDecision(const TTurnFlow& flow) {
    // The verdict goes unused: a winning pot is put to GoodBanks like any other.
    return BankIf(flow, [&flow](TSubmitResult) {
        return GoodBanks(flow.Rules(), flow.CurrentTotal(), flow.Pot(), flow.FreeCards());
    });
}

class TEasy : public IStrategy {
public:
    explicit TEasy(std::uint64_t seed) : random_(seed) {}

    TDecision Decide(const TTurnFlow& flow) override {
        if (!flow.CanBank()) {
            // A new turn: a new mark, so no two turns need play alike.
            std::uniform_int_distribution<int> mark(2, 6);
            // Marks run from 100 to 300: a draw of 3 gives 150, so a pot of 150 is banked, while
            // 100 with two cards free is thrown on unless it wins.
            mark_ = mark(random_) * 50;
        }
        return BankIf(flow, [&](TSubmitResult verdict) {
            // Also banks what it has when only one card is left to throw.
            return verdict == SubmitWin || flow.Pot() >= mark_ || flow.FreeCards() == 1;
        });
    }

private:
    std::mt19937_64 random_;
    std::int32_t mark_ = 200;
};

class TGood : public IStrategy {
public:
    TDecision Decide(const TTurnFlow& flow) override { return GoodDecision(flow); }
};

class TExpert : public IStrategy {
public:
    explicit TExpert(const TExpertTable* table) : table_(table) {}

    TDecision Decide(const TTurnFlow& flow) override {
        // Without a table of the game's rules the Expert plays as Good.
        if (table_ == nullptr || table_->Rules() != flow.Rules()) {
            return GoodDecision(flow);
        }
        if (!flow.CanBank()) {
            return TDecision::Throw;
        }
        const TSubmitResult verdict = flow.BankVerdictNow();
        if (verdict == SubmitWin) {
            return TDecision::Bank;
        }
        if (verdict != SubmitOk) {
            return TDecision::Throw;
        }
        // Only an accepted bank short of a win gets this far; the table settles just that choice.
        const std::optional<TExpertTurn> turn = ExpertTurnNow(flow);
        if (!turn) {
            return GoodDecision(flow);
        }
        return table_->Banks(*turn) ? TDecision::Bank : TDecision::Throw;
    }

private:
    const TExpertTable* table_;
};

} // namespace

std::unique_ptr<IStrategy> MakeStrategy(TPlayedBy strength, const TExpertTable* table,
                                        std::uint64_t seed) {
    switch (strength) {
    case TPlayedBy::Person:
        return nullptr;
    case TPlayedBy::ComputerEasy:
        return std::make_unique<TEasy>(seed);
    case TPlayedBy::ComputerGood:
        return std::make_unique<TGood>();
    case TPlayedBy::ComputerExpert:
        return std::make_unique<TExpert>(table);
    }
    return nullptr;
}

const char* StrengthName(TPlayedBy strength) {
    const TStrength* row = FindStrength(strength);
    return row != nullptr ? row->CommandName : "?";
}

const TExpertTable* TExpertTableSource::Table() {
    // A failed load is kept too, so the file is not tried again; only an exception from the loader
    // leaves the flag open for another attempt.
    std::call_once(once_, [this] { load_ = LoadExpertTable(path_, rules_); });
    return load_.Table.get();
}

std::string TExpertTableSource::Problem() {
    return Table() != nullptr ? std::string() : load_.Error;
}

std::optional<TExpertTableFault> TExpertTableSource::TakeFault() {
    if (Table() != nullptr) {
        return std::nullopt;
    }
    // Guards noticeGiven_ alone; load_ is no longer written once Table() has returned, so reading
    // it needs no lock.
    const std::lock_guard<std::mutex> lock(noticeMutex_);
    if (noticeGiven_) {
        return std::nullopt;
    }
    noticeGiven_ = true;
    return load_.Fault;
}

std::string TExpertTableSource::TakeNotice() {
    // Uses up the same single chance as TakeFault: whichever is called first gets the fault.
    const std::optional<TExpertTableFault> fault = TakeFault();
    return fault ? "Expert players play as Good: " + ExpertTableFaultEnglish(*fault)
                 : std::string();
}
