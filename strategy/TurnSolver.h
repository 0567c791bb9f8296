// One turn as an acyclic problem: the state is the pot (in steps of PointStep) and the number of
// free cards; a scoring throw only ever raises the pot, so the values are computed from the
// highest pot down. The caller says what a bank is worth at each pot, what a zero throw is
// worth and what any pot at or beyond the win is worth.
#pragma once

#include "strategy/ThrowOdds.h"

#include <vector>

/// The bank value of a pot the gates refuse.
inline constexpr double NoBank = -1e300;

class TTurnSolver {
public:
    TTurnSolver();

    /// Pots 0 to steps-1 lie below the win; a pot of `steps` or more wins and is worth `win`.
    /// bank[i] is the value of banking a pot of i steps (NoBank when refused), for i from `from`
    /// to steps-1; `zero` is the value of a throw that scores nothing. Solves the pots from the
    /// highest down to `from`.
    void Solve(int steps, const double* bank, double win, double zero, int from = 0);

    /// The value of throwing at a pot (in steps) with `free` cards to deal; pot >= from.
    double ThrowValue(int pot, int free) const {
        return throw_[static_cast<std::size_t>(pot * Stride + free)];
    }
    /// The value of the better choice at a pot after a scoring throw.
    double BestValue(int pot, int free) const {
        return best_[static_cast<std::size_t>(pot * Stride + free)];
    }

private:
    static constexpr int Stride = 6; // free cards 1..5, index 0 unused

    struct TFlatOutcome {
        int Offset; // Steps * Stride + FreeAfter
        double Chance;
    };
    std::array<std::vector<TFlatOutcome>, 6> outcomes_;
    std::array<double, 6> zero_{};
    int reach_ = 0; // the most steps one throw scores
    std::vector<double> best_;
    std::vector<double> throw_;
};
