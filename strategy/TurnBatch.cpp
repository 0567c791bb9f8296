#include "strategy/TurnBatch.h"

#include "strategy/TurnSolver.h"

#include <algorithm>

TTurnBatch::TTurnBatch() {
    const TThrowOdds& odds = ThrowOdds();
    for (int free = 1; free <= 5; ++free) {
        const auto f = static_cast<std::size_t>(free);
        zero_[f] = odds.Zero[f];
        for (const TThrowOutcome& o : odds.Scoring[f]) {
            reach_ = std::max(reach_, o.Steps);
            // From the slot of `free` in one row to the slot of FreeAfter in the row Steps above.
            const int offset = (o.FreeAfter - free - o.Steps * Stride) * Lanes;
            outcomes_[f].push_back(TFlatOutcome{offset, o.Chance});
        }
    }
}

void TTurnBatch::Solve(const TBatchTurn* turns, int count, double win) {
    int rows = 0;
    std::array<double, Lanes> zero{};
    for (int lane = 0; lane < Lanes; ++lane) {
        const auto l = static_cast<std::size_t>(lane);
        steps_[l] = lane < count ? turns[lane].Steps : 0;
        zero[l] = lane < count ? turns[lane].Zero : 0.0;
        rows = std::max(rows, steps_[l]);
    }
    const auto size = Slot(reach_ + rows, 0);
    if (best_.size() < size) {
        best_.resize(size);
        throw_.resize(size);
    }
    bank_.assign(static_cast<std::size_t>(rows * Lanes), NoBank);
    for (int lane = 0; lane < count; ++lane) {
        const int steps = turns[lane].Steps;
        for (int pot = 0; pot < steps; ++pot) {
            bank_[static_cast<std::size_t>((steps - 1 - pot) * Lanes + lane)] =
                turns[lane].Bank[pot];
        }
    }
    std::fill(best_.begin(), best_.begin() + static_cast<long>(Slot(reach_, 0)), win);
    // Rows past a shorter turn's pot 0 are worked out too, and never read by it.
    for (int r = 0; r < rows; ++r) {
        const std::size_t row = Slot(reach_ + r, 0);
        const double* bank = bank_.data() + static_cast<std::size_t>(r * Lanes);
        for (int free = 1; free <= 5; ++free) {
            const auto f = static_cast<std::size_t>(free);
            const std::size_t slot = row + f * Lanes;
            double value[Lanes];
            for (std::size_t l = 0; l < Lanes; ++l) {
                value[l] = zero_[f] * zero[l];
            }
            for (const TFlatOutcome& o : outcomes_[f]) {
                const double* from = best_.data() + static_cast<std::ptrdiff_t>(slot) + o.Offset;
#pragma GCC unroll 8
                for (std::size_t l = 0; l < Lanes; ++l) {
                    value[l] += o.Chance * from[l];
                }
            }
            for (std::size_t l = 0; l < Lanes; ++l) {
                throw_[slot + l] = value[l];
                best_[slot + l] = std::max(value[l], bank[l]);
            }
        }
    }
}
