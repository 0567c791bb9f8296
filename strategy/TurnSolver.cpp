/*
 * Fills a table of turn values from the highest pot down. The constructor flattens the shared odds
 * into offsets, Solve writes the tables, and ThrowValue and BestValue then read the latest solve.
 */
#include "strategy/TurnSolver.h"

#include <algorithm>

TTurnSolver::TTurnSolver() {
    const TThrowOdds& odds = ThrowOdds();
    for (int free = 1; free <= 5; ++free) {
        const auto f = static_cast<std::size_t>(free);
        zero_[f] = odds.Zero[f];
        for (const TThrowOutcome& o : odds.Scoring[f]) {
            // Two steps leaving three cards free give 2 * 6 + 3 = 15, counted from the start of
            // the row thrown from.
            outcomes_[f].push_back(TFlatOutcome{o.Steps * Stride + o.FreeAfter, o.Chance});
            reach_ = std::max(reach_, o.Steps);
        }
    }
}

void TTurnSolver::Solve(int steps, const double* bank, double win, double zero, int from) {
    const auto rows = static_cast<std::size_t>(steps + reach_ + 1);
    if (best_.size() < rows * Stride) {
        best_.resize(rows * Stride);
        throw_.resize(rows * Stride);
    }
    // Every pot beyond the last one below the win is a win.
    std::fill(best_.begin() + steps * Stride, best_.begin() + static_cast<long>(rows * Stride),
              win);
    // A scoring throw reads rows above i, so those must be done first; rows below `from` keep
    // whatever an earlier solve left.
    for (int i = steps - 1; i >= from; --i) {
        const double* row = best_.data() + i * Stride;
        for (int free = 1; free <= 5; ++free) {
            const auto f = static_cast<std::size_t>(free);
            double value = zero_[f] * zero;
            for (const TFlatOutcome& o : outcomes_[f]) {
                value += o.Chance * row[o.Offset];
            }
            throw_[static_cast<std::size_t>(i * Stride + free)] = value;
            best_[static_cast<std::size_t>(i * Stride + free)] = std::max(value, bank[i]);
        }
    }
}
