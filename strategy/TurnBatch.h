// Several turns solved side by side, each exactly as TTurnSolver solves one: every value is
// the same sum, taken in the same order, so it comes out the same to the last bit. One turn's
// sums form a chain in which each addition waits for the one before; turns side by side keep
// the processor busy while one waits. The turns share the odds of the throws, so their pots are
// aligned from the top: row r of a turn of `steps` pots holds its pot steps-1-r, and a throw of
// s steps reads the row s above in every turn at once.
#pragma once

#include "strategy/ThrowOdds.h"

#include <array>
#include <cstdint>
#include <vector>

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define JORVALEN_BATCH_AVX 1
#else
#define JORVALEN_BATCH_AVX 0
#endif

/// One turn of a batch: pots 0 to Steps-1 lie below the win; Bank[i] is the value of banking a
/// pot of i steps (NoBank when refused) and Zero the value of a zero throw, as for TTurnSolver.
struct TBatchTurn {
    int Steps = 0;
    const double* Bank = nullptr;
    double Zero = 0;
};

/// Which instructions a batch works with: the widest the processor has (four values at a time
/// where it has AVX), or plain ones everywhere. Both give the same values.
enum class TBatchInstructions : std::uint8_t { Widest, Plain };

class TTurnBatch {
public:
    static constexpr int Lanes = 8;

    explicit TTurnBatch(TBatchInstructions instructions = TBatchInstructions::Widest);

    /// Solves `count` turns (1 to Lanes) from their highest pot down to pot 0; every pot at or
    /// beyond the win is worth `win`.
    void Solve(const TBatchTurn* turns, int count, double win);

    /// The value of throwing `free` cards at a pot (in steps) in turn `lane` of the last Solve.
    double ThrowValue(int lane, int pot, int free) const {
        const auto l = static_cast<std::size_t>(lane);
        return throw_[Slot(reach_ + steps_[l] - 1 - pot, free) + l];
    }

private:
    static constexpr int Stride = 6; // free cards 1..5, index 0 unused

    static std::size_t Slot(int row, int free) {
        return static_cast<std::size_t>(row * Stride + free) * Lanes;
    }

    // What one solve works on: the rows to do, each lane's zero value, and the tables.
    struct TRows {
        int Rows;
        const double* Zero;
        const double* Bank;
        double* Best;
        double* Throw;
    };
    void SolveRows(const TRows& work) const;
    void SolveRowsPlain(const TRows& work) const;
#if JORVALEN_BATCH_AVX
    void SolveRowsAvx(const TRows& work) const;
#endif

    struct TFlatOutcome {
        int Offset; // from the slot of the row thrown from to the slot thrown into
        double Chance;
    };
    std::array<std::vector<TFlatOutcome>, 6> outcomes_;
    std::array<double, 6> zero_{};
    int reach_ = 0; // the most steps one throw scores: the rows above the top worth a win
    bool wide_ = false;
    std::array<int, Lanes> steps_{};
    std::vector<double> bank_; // [row][lane]
    std::vector<double> best_; // [row][free][lane]
    std::vector<double> throw_;
};
