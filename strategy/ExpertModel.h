// The two-player game as the Expert sees it: a start-of-turn state is the mover's total, the
// other's total (both in steps of PointStep below the win) and both minus counts; its value is
// the mover's chance to win. One turn is solved exactly against the values of the states it can
// end in: a zero throw hands the move to the other after the minus (and the penalty at the last
// minus); a bank hands it over after the overtaking penalty; a winning bank is worth 1. Every
// number comes from the rules the model is made for.
#pragma once

#include "engine/GameSyst.h"
#include "strategy/TurnSolver.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

/// Where a zero throw leaves the mover: total in steps and minus count.
struct TZeroTarget {
    int Total;
    int Minuses;
};

/// The states of the two-player game under one rule set (which CheckRules passes).
class TExpertModel {
public:
    explicit TExpertModel(const TRules& rules);

    const TRules& Rules() const { return rules_; }
    /// Totals below the win, in steps.
    int TotalSteps() const { return totalSteps_; }
    /// Minus counts a player can stand on at the start of a turn.
    int MinusCounts() const { return minusCounts_; }
    std::size_t StateCount() const {
        return static_cast<std::size_t>(totalSteps_) * static_cast<std::size_t>(totalSteps_) *
               static_cast<std::size_t>(minusCounts_) * static_cast<std::size_t>(minusCounts_);
    }

    /// The index of a state: totals in steps (0..TotalSteps-1), minus counts 0..MinusCounts-1.
    std::size_t StateIndex(int own, int other, int ownMinuses, int otherMinuses) const {
        return ExpertStateIndex(totalSteps_, minusCounts_, own, other, ownMinuses, otherMinuses);
    }
    /// The same for a loop that keeps the model's sizes in locals.
    static std::size_t ExpertStateIndex(int totalSteps, int minusCounts, int own, int other,
                                        int ownMinuses, int otherMinuses) {
        const auto m = static_cast<std::size_t>(minusCounts);
        return ((static_cast<std::size_t>(own) * static_cast<std::size_t>(totalSteps) +
                 static_cast<std::size_t>(other)) *
                    m +
                static_cast<std::size_t>(ownMinuses)) *
                   m +
               static_cast<std::size_t>(otherMinuses);
    }

    /// The other's total (in steps) after the mover banks a pot of `pot` steps from `own`, or
    /// -1 when the gates refuse the pot. Only for pots that stay below the win.
    int OtherAfterBank(int own, int other, int pot) const;
    /// Where a zero throw leaves the mover.
    TZeroTarget ZeroTarget(int own, int ownMinuses) const;

    bool operator==(const TExpertModel& other) const { return rules_ == other.rules_; }

private:
    TRules rules_;
    int totalSteps_;
    int minusCounts_;
};

/// A moment of a turn, all in steps of PointStep: the mover's total and the other's, both minus
/// counts, the pot and the cards the next throw deals.
struct TExpertTurn {
    int Own = 0;
    int Other = 0;
    int OwnMinuses = 0;
    int OtherMinuses = 0;
    int Pot = 0;
    int Free = 0;
};

/// The ends of the turn of the state (own, other, minuses) given the values of all states
/// (`values(index)` gives the mover's chance to win there): bank[i] becomes the value of banking
/// a pot of i steps, for i from `from` up (NoBank at 0 and where the gates refuse), and the
/// value of a zero throw is returned. `otherAfter(pot)` gives OtherAfterBank for this own and
/// other (a cache may stand in for it).
template <typename Values, typename OtherAfter>
double ExpertTurnEnds(const TExpertModel& model, std::vector<double>& bank, int own, int other,
                      int ownMinuses, int otherMinuses, const Values& values,
                      const OtherAfter& otherAfter, int from = 0) {
    const int total = model.TotalSteps();
    const int minusCounts = model.MinusCounts();
    const int steps = total - own;
    bank.resize(static_cast<std::size_t>(steps));
    bank[0] = NoBank;
    for (int i = std::max(from, 1); i < steps; ++i) {
        const int otherNow = otherAfter(i);
        // A bank clears the banker's minuses; the other moves next.
        bank[static_cast<std::size_t>(i)] =
            otherNow < 0 ? NoBank
                         : 1.0 - values(TExpertModel::ExpertStateIndex(total, minusCounts, otherNow,
                                                                       own + i, otherMinuses, 0));
    }
    const TZeroTarget z = model.ZeroTarget(own, ownMinuses);
    return 1.0 - values(TExpertModel::ExpertStateIndex(total, minusCounts, other, z.Total,
                                                       otherMinuses, z.Minuses));
}

/// Fills `solver` for the turn of the state from pot `from` (in steps) up, with the ends of
/// ExpertTurnEnds in `bank`. Returns the value of throwing at pot `from` with `free` cards.
template <typename Values, typename OtherAfter>
double SolveExpertTurn(const TExpertModel& model, TTurnSolver& solver, std::vector<double>& bank,
                       int own, int other, int ownMinuses, int otherMinuses, const Values& values,
                       const OtherAfter& otherAfter, int from = 0, int free = 5) {
    const double zero =
        ExpertTurnEnds(model, bank, own, other, ownMinuses, otherMinuses, values, otherAfter, from);
    solver.Solve(model.TotalSteps() - own, bank.data(), 1.0, zero, from);
    return solver.ThrowValue(from, free);
}

/// A table of OtherAfterBank for every own total, other total and pot, for the solver; only
/// totals from `floor` (in steps) up are filled in.
class TBankTargets {
public:
    explicit TBankTargets(const TExpertModel& model, int floor = 0);
    int operator()(int own, int other, int pot) const {
        return targets_[offsets_[static_cast<std::size_t>(own)] +
                        static_cast<std::size_t>(other) *
                            static_cast<std::size_t>(totalSteps_ - own) +
                        static_cast<std::size_t>(pot)];
    }

private:
    int totalSteps_;
    std::vector<std::size_t> offsets_;
    std::vector<std::int16_t> targets_;
};
