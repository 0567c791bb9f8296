// The Expert's choice between banking and throwing at every pot and number of free cards of a
// turn, kept for each start-of-turn state. The first decision in a state reckons the whole turn
// against the table; every later one, in that turn or any turn from the same state, reads one
// bit. Thread-safe: a state is filled in by whichever thread meets it first.
#pragma once

#include "strategy/ExpertModel.h"

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <vector>

class TExpertTable;

class TExpertChoices {
public:
    /// True when banking is worth at least throwing in `turn` against `table` (always the same
    /// table for one TExpertChoices). Only for a pot the gates accept; a pot at or past the win
    /// banks.
    bool Banks(const TExpertTable& table, const TExpertTurn& turn);

private:
    struct TFree {
        void operator()(std::uint8_t* bytes) const { std::free(bytes); }
    };
    std::once_flag once_;
    // The rows of every state one after another (see ReckonExpertChoices), all zero until a
    // state is met: the pages of states never met are never touched.
    std::unique_ptr<std::uint8_t[], TFree> rows_;
    std::vector<std::size_t> offsets_; // where the rows of an own total begin
};

/// The bit of row[0] that says a row is filled in (no pot of 0 can be banked).
inline constexpr std::uint8_t ReckonedMark = 1;

/// Reckons the turn of a state against `table` into `row` (TotalSteps - own bytes of the
/// table's model): bit `free`
/// of row[pot] is set when banking a pot of `pot` steps with `free` cards to deal is worth at
/// least throwing them; a pot the gates refuse has no bits. row[0] is ReckonedMark.
void ReckonExpertChoices(const TExpertTable& table, int own, int other, int ownMinuses,
                         int otherMinuses, std::uint8_t* row);
