// The move log in words: one short sentence a move, e.g. "Bob throws 1 1 5 3 2: 250, pot 250"
// and "Bob banks 250: 730", for the log window and for whatever reads the moves aloud.
#pragma once

#include "session/MoveLog.h"

#include <QString>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

/// The sentence of one move.
QString MoveText(const TMove& move);

/// The heading of a turn in the log: its number in the log and whose it is.
QString MoveTurnText(int turn, const std::string& name);

/// Each player's total as the log last told it, e.g. "Totals: Ann: 250, Bob: 730".
QString MoveTotalsText(const std::vector<std::pair<std::string, std::int32_t>>& totals);

/// The title of the window that shows the log.
QString MoveLogTitle();
