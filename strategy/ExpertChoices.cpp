/*
 * Answers bank-or-throw questions from a cache that holds one row per start-of-turn state and one
 * byte per pot in the row. A question finds its row, solves the turn if the row's mark is unset,
 * copies the result in and then tests a single bit. Solving works in per-thread scratch memory,
 * while the rows are shared between threads, so the mark has to become visible only after the rest
 * of its row.
 */
#include "strategy/ExpertChoices.h"

#include "strategy/ExpertTable.h"
#include "strategy/TurnSolver.h"

#include <atomic>
#include <new>
#include <vector>

namespace {

struct TReckoning {
    TTurnSolver Solver;
    std::vector<double> Bank;
    std::vector<std::uint8_t> Row;
};

// The solver's working memory, one per thread, made when the thread first reckons a turn.
TReckoning& Scratch() {
    thread_local TReckoning scratch;
    return scratch;
}

// Rows are read and written byte by byte as atomics: two threads may reckon the same state at
// once, and write the same bytes.
std::uint8_t Load(std::uint8_t& byte, std::memory_order order) {
    return std::atomic_ref<std::uint8_t>(byte).load(order);
}

void Store(std::uint8_t& byte, std::uint8_t value, std::memory_order order) {
    std::atomic_ref<std::uint8_t>(byte).store(value, order);
}

} // namespace

bool TExpertChoices::Banks(const TExpertTable& table, const TExpertTurn& turn) {
    const TExpertModel& model = table.Model();
    const int totalSteps = model.TotalSteps();
    const int steps = totalSteps - turn.Own;
    if (turn.Pot >= steps) {
        return true;
    }
    // The layout is sized by the first model seen, so later calls must bring one of the same
    // sizes. If the allocation throws, the once flag stays unset and the next call tries again.
    std::call_once(once_, [this, &model, totalSteps] {
        const std::size_t statesPerTotal = model.StateIndex(1, 0, 0, 0);
        offsets_.resize(static_cast<std::size_t>(totalSteps));
        std::size_t size = 0;
        for (int own = 0; own < totalSteps; ++own) {
            offsets_[static_cast<std::size_t>(own)] = size;
            size += statesPerTotal * static_cast<std::size_t>(totalSteps - own);
        }
        rows_.reset(static_cast<std::uint8_t*>(std::calloc(size, 1)));
        if (!rows_) {
            throw std::bad_alloc();
        }
    });
    const std::size_t state =
        model.StateIndex(turn.Own, turn.Other, turn.OwnMinuses, turn.OtherMinuses) -
        model.StateIndex(turn.Own, 0, 0, 0);
    std::uint8_t* row = rows_.get() + offsets_[static_cast<std::size_t>(turn.Own)] +
                        state * static_cast<std::size_t>(steps);
    // This acquire pairs with the release store of row[0] below: a thread that sees the mark also
    // sees the other bytes of the row.
    if ((Load(row[0], std::memory_order_acquire) & ReckonedMark) == 0) {
        std::vector<std::uint8_t>& fresh = Scratch().Row;
        fresh.resize(static_cast<std::size_t>(steps));
        ReckonExpertChoices(table, turn.Own, turn.Other, turn.OwnMinuses, turn.OtherMinuses,
                            fresh.data());
        // Runs downwards so that row[0], which carries the mark, is written last.
        for (int pot = steps - 1; pot >= 0; --pot) {
            Store(row[pot], fresh[static_cast<std::size_t>(pot)],
                  pot == 0 ? std::memory_order_release : std::memory_order_relaxed);
        }
    }
    return (Load(row[turn.Pot], std::memory_order_relaxed) >> turn.Free & 1u) != 0;
}

void ReckonExpertChoices(const TExpertTable& table, int own, int other, int ownMinuses,
                         int otherMinuses, std::uint8_t* row) {
    // Uses the thread's Solver and Bank but not its Row, which Banks passes in as the output.
    TReckoning& scratch = Scratch();
    const TExpertModel& model = table.Model();
    const auto after = [&model, own, other](int pot) {
        return model.OtherAfterBank(own, other, pot);
    };
    SolveExpertTurn(model, scratch.Solver, scratch.Bank, own, other, ownMinuses, otherMinuses,
                    table, after);
    const int steps = model.TotalSteps() - own;
    for (int pot = 0; pot < steps; ++pot) {
        const double bank = scratch.Bank[static_cast<std::size_t>(pot)];
        std::uint8_t bits = 0;
        for (int free = 1; free <= 5 && bank != NoBank; ++free) {
            if (bank >= scratch.Solver.ThrowValue(pot, free)) {
                // Bits 1 to 5 stand for the free cards, so free = 3 adds 8 and bit 0 is left for
                // the mark.
                bits = static_cast<std::uint8_t>(bits | 1u << free);
            }
        }
        row[pot] = bits;
    }
    row[0] = static_cast<std::uint8_t>(row[0] | ReckonedMark);
}
