// The hand and the pot of a pending pot as a turn can leave them: the held cards are what the
// throws since the last deal of all five scored, the free cards what the last throw left
// unscored, and the pot what the held cards scored plus any earlier rounds of five held cards.
#pragma once

#include "engine/GameSnapshot.h"

#include <optional>

/// What is wrong with the hand and the pot of a pending pot whose card values, held marks and pot
/// are each in range, or nothing when some turn leaves exactly them.
std::optional<TSnapshotFault> PendingHandFault(const TGameSnapshot& game);
