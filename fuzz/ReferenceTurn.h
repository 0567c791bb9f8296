// The hands and pots a turn can leave pending, found the plainest way for the fuzzer to compare
// against: every deal of every throw of a round of five cards is tried and scored by the rules
// as the rules text states them, sharing no code with the program's engine or its checks.
#pragma once

#include <array>
#include <cstdint>

/// How many cards of each value (index 1 to 6) a group of cards holds.
using TRefCounts = std::array<int, 7>;

/// True when some turn leaves these held and free cards with this pot pending.
bool ReferencePendingReachable(const TRefCounts& held, const TRefCounts& free, std::int64_t pot);

/// True when some turn leaves this pot pending with `free` cards to throw next (5 once all five
/// cards of the round are held), whatever the cards.
bool ReferencePotWithFreeCards(std::int64_t pot, int free);
