#include "strategy/GoodPlan.h"

#include "engine/GameSyst.h"
#include "strategy/TurnSolver.h"

#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace {

// Pots in steps below the win from `total` (a total that is a multiple of PointStep).
int StepsBelowWin(const TRules& rules, std::int32_t total) {
    return (rules.WinningTotal - total + PointStep - 1) / PointStep;
}

// Good's choices for every total below the win of one rule set, worked out once: one bit per
// free-card count.
struct TGoodTable {
    std::vector<std::vector<std::uint8_t>> Banks; // [total step][pot step], bit `free`
    std::vector<double> Expected;                 // [total step]

    explicit TGoodTable(const TRules& rules) {
        TTurnSolver solver;
        std::vector<double> bank;
        const int totals = rules.WinningTotal / PointStep;
        Banks.resize(static_cast<std::size_t>(totals));
        Expected.resize(static_cast<std::size_t>(totals));
        for (int t = 0; t < totals; ++t) {
            const std::int32_t total = t * PointStep;
            SolveGoodTurn(solver, rules, total, bank);
            auto& row = Banks[static_cast<std::size_t>(t)];
            row.assign(bank.size(), 0);
            for (std::size_t i = 1; i < bank.size(); ++i) {
                for (int free = 1; free <= 5; ++free) {
                    if (bank[i] != NoBank &&
                        bank[i] >= solver.ThrowValue(static_cast<int>(i), free)) {
                        row[i] = static_cast<std::uint8_t>(row[i] | (1u << free));
                    }
                }
            }
            Expected[static_cast<std::size_t>(t)] = solver.ThrowValue(0, 5);
        }
    }
};

// The plan of a rule set: the designed game's made once; every other rule set's made when first
// asked for and kept (a program meets a few), the last one a thread used at hand without a lock.
const TGoodTable& GoodTable(const TRules& rules) {
    if (rules.IsDesigned()) {
        static const TGoodTable designed(rules);
        return designed;
    }
    using TEntry = std::pair<TRules, std::shared_ptr<const TGoodTable>>;
    thread_local TEntry last;
    if (last.second && last.first == rules) {
        return *last.second;
    }
    static std::mutex mutex;
    static std::vector<TEntry> kept;
    const std::lock_guard<std::mutex> lock(mutex);
    for (const TEntry& entry : kept) {
        if (entry.first == rules) {
            last = entry;
            return *last.second;
        }
    }
    kept.emplace_back(rules, std::make_shared<const TGoodTable>(rules));
    last = kept.back();
    return *last.second;
}

bool Tabled(const TRules& rules, std::int32_t total) {
    return total >= 0 && total < rules.WinningTotal && total % PointStep == 0;
}

} // namespace

void SolveGoodTurn(TTurnSolver& solver, const TRules& rules, std::int32_t total,
                   std::vector<double>& bank) {
    const int steps = StepsBelowWin(rules, total);
    bank.assign(static_cast<std::size_t>(steps), NoBank);
    for (int i = 1; i < steps; ++i) {
        const std::int32_t pot = i * PointStep;
        if (BankAccepted(BankVerdict(rules, total, pot))) {
            bank[static_cast<std::size_t>(i)] = pot;
        }
    }
    solver.Solve(steps, bank.data(), rules.WinningTotal - total, 0.0);
}

bool GoodBanks(const TRules& rules, std::int32_t total, std::int32_t pot, int free) {
    const TSubmitResult verdict = BankVerdict(rules, total, pot);
    if (!BankAccepted(verdict)) {
        return false;
    }
    if (verdict == SubmitWin) {
        return true;
    }
    if (free < 1 || free > 5 || pot % PointStep != 0 || !Tabled(rules, total)) {
        return true; // a position play never reaches: take the points
    }
    const auto& row = GoodTable(rules).Banks[static_cast<std::size_t>(total / PointStep)];
    const auto i = static_cast<std::size_t>(pot / PointStep);
    return i >= row.size() || (row[i] >> free & 1u) != 0;
}

double GoodExpectedPoints(const TRules& rules, std::int32_t total) {
    if (Tabled(rules, total)) {
        return GoodTable(rules).Expected[static_cast<std::size_t>(total / PointStep)];
    }
    return 0.0;
}
