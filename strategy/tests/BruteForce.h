// Expectimax over the real turn flow, for checking the dynamic programs: every deal of the free
// cards is thrown on a copy of the flow, and what the flow does next (bank, refusal, zero throw,
// penalties, win) is read back from it. Positions are remembered by pot and free cards.
#pragma once

#include "engine/TurnFlow.h"

#include <functional>
#include <map>
#include <utility>
#include <vector>

/// Throws every deal of the free cards on a copy of the flow, one after another, handing each
/// thrown copy to `thrown`.
inline void ForEachDeal(const TTurnFlow& flow, const std::function<void(TTurnFlow&)>& thrown) {
    int deals = 1;
    for (int k = 0; k < flow.FreeCards(); ++k) {
        deals *= 6;
    }
    for (int code = 0; code < deals; ++code) {
        TTurnFlow next(flow);
        int rest = code;
        next.SetDrawSource([&rest] {
            const int card = rest % 6;
            rest /= 6;
            return card;
        });
        thrown(next);
    }
}

class TBruteForce {
public:
    /// `ended(flow)`: the value of a flow whose turn has ended (passed or won), for the player
    /// who had the turn; a win must be worth the most a turn can give.
    explicit TBruteForce(std::function<double(const TTurnFlow&)> ended)
        : ended_(std::move(ended)) {}

    /// The value of throwing from this position.
    double ThrowValue(const TTurnFlow& flow) {
        const std::pair<int, int> key{flow.Pot(), flow.FreeCards()};
        if (const auto found = throws_.find(key); found != throws_.end()) {
            return found->second;
        }
        double sum = 0;
        int deals = 0;
        ForEachDeal(flow, [&](TTurnFlow& next) {
            next.Throw();
            sum += Value(next);
            ++deals;
        });
        const double value = sum / deals;
        throws_[key] = value;
        return value;
    }

    /// The value of banking now, or nothing when the gates refuse.
    std::pair<bool, double> BankValue(const TTurnFlow& flow) {
        TTurnFlow next(flow);
        next.Bank();
        if (next.Phase() == TPhase::PotPending) {
            return {false, 0.0};
        }
        return {true, ended_(next)};
    }

    /// Known positions: (pot, free cards) -> value of throwing.
    const std::map<std::pair<int, int>, double>& Throws() const { return throws_; }

private:
    double Value(const TTurnFlow& flow) {
        if (flow.Phase() != TPhase::PotPending) {
            return ended_(flow);
        }
        const auto [canBank, bank] = BankValue(flow);
        if (flow.BankVerdictNow() == SubmitWin) {
            return bank; // nothing beats the win, so the search stops there
        }
        const double throwing = ThrowValue(flow);
        return canBank ? std::max(bank, throwing) : throwing;
    }

    std::function<double(const TTurnFlow&)> ended_;
    std::map<std::pair<int, int>, double> throws_;
};
