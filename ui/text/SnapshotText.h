// What is wrong with a game taken up, in the player's words: the faults of the rules that a game
// file or a kept game can hold, e.g. "card 3 has the value 9, not 1 to 6".
#pragma once

#include "engine/GameSnapshot.h"

#include <QString>

/// The fault of a snapshot as one sentence without a capital or a full stop, to stand after
/// "line 30: " or a colon.
QString SnapshotFaultText(const TSnapshotFault& fault);
