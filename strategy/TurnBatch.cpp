#include "strategy/TurnBatch.h"

#include "strategy/TurnSolver.h"

#include <algorithm>
#include <cstring>

TTurnBatch::TTurnBatch(TBatchInstructions instructions) {
#if JORVALEN_BATCH_AVX
    wide_ = instructions == TBatchInstructions::Widest && __builtin_cpu_supports("avx") != 0;
#else
    static_cast<void>(instructions);
#endif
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
    const TRows work{rows, zero.data(), bank_.data(), best_.data(), throw_.data()};
#if JORVALEN_BATCH_AVX
    // Four values to an instruction where the processor has them: the same sums, as fast again.
    if (wide_) {
        SolveRowsAvx(work);
        return;
    }
#endif
    SolveRowsPlain(work);
}

// Rows past a shorter turn's pot 0 are worked out too, and never read by it.
// Inlined into each of the two paths below, so that each is compiled for its own instructions.
[[gnu::always_inline]] inline void TTurnBatch::SolveRows(const TRows& work) const {
    constexpr std::size_t Width = 4;
#if JORVALEN_BATCH_AVX
    // Four lanes in one value, so that each step of a sum is one operation on all four.
    using TQuad = double __attribute__((vector_size(Width * sizeof(double))));
#else
    // The same sums lane by lane.
    struct TQuad {
        std::array<double, Width> Lane;
        TQuad& operator+=(const TQuad& other) {
            for (std::size_t l = 0; l < Width; ++l) {
                Lane[l] += other.Lane[l];
            }
            return *this;
        }
        friend TQuad operator*(double factor, TQuad quad) {
            for (double& lane : quad.Lane) {
                lane *= factor;
            }
            return quad;
        }
        double operator[](std::size_t l) const { return Lane[l]; }
    };
#endif
    // Two quads side by side: two chains of additions that do not wait for each other.
    constexpr std::size_t Quads = Lanes / Width;
    static_assert(Quads * Width == Lanes);
    // Filled in place: a vector value handed back by a function is not the same on both paths.
    const auto load = [](TQuad& quad, const double* from) {
        std::memcpy(&quad, from, sizeof quad);
    };
    TQuad zero[Quads];
    for (std::size_t q = 0; q < Quads; ++q) {
        load(zero[q], work.Zero + q * Width);
    }
    TQuad thrown[Quads];
    TQuad value[Quads];
    for (int r = 0; r < work.Rows; ++r) {
        const std::size_t row = Slot(reach_ + r, 0);
        const double* bank = work.Bank + static_cast<std::size_t>(r * Lanes);
        for (int free = 1; free <= 5; ++free) {
            const auto f = static_cast<std::size_t>(free);
            const std::size_t slot = row + f * Lanes;
            for (std::size_t q = 0; q < Quads; ++q) {
                value[q] = zero_[f] * zero[q];
            }
            for (const TFlatOutcome& o : outcomes_[f]) {
                const double* from = work.Best + static_cast<std::ptrdiff_t>(slot) + o.Offset;
#pragma GCC unroll 4
                for (std::size_t q = 0; q < Quads; ++q) {
                    load(thrown[q], from + q * Width);
                    value[q] += o.Chance * thrown[q];
                }
            }
            for (std::size_t l = 0; l < Lanes; ++l) {
                const double v = value[l / Width][l % Width];
                work.Throw[slot + l] = v;
                work.Best[slot + l] = std::max(v, bank[l]);
            }
        }
    }
}

void TTurnBatch::SolveRowsPlain(const TRows& work) const {
    SolveRows(work);
}

#if JORVALEN_BATCH_AVX
[[gnu::target("avx")]] void TTurnBatch::SolveRowsAvx(const TRows& work) const {
    SolveRows(work);
}
#endif
