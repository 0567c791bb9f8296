// The move log in words: one short sentence a move, e.g. "Bob throws 1 1 5 3 2: 250, pot 250"
// and "Bob banks 250: 730", for the log window and for whatever reads the moves aloud.
#pragma once

#include "session/MoveLog.h"

#include <QString>

/// The sentence of one move.
QString MoveText(const TMove& move);

/// The title of the window that shows the log.
QString MoveLogTitle();
