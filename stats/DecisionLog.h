// The choices of a two-player game, turn by turn: whose turn it was, the totals and minus counts
// it began with, and every Throw Cards or Add Points after its first throw with the pot and the
// free cards of the moment. Plain values, so a saved game can carry them and a review can value
// them against the Expert's table.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

/// What a player chose after a scoring throw.
enum class TChoiceMade : std::uint8_t {
    ThrowCards, ///< threw the free cards again
    AddPoints,  ///< banked the pot, and the gates took it
};

/// One choice, in the situation it was made in.
struct TChoiceRecord {
    std::int32_t Pot = 0;
    /// The cards a throw would have dealt: 1 to 5.
    std::int32_t FreeCards = 0;
    TChoiceMade Choice = TChoiceMade::ThrowCards;
    bool operator==(const TChoiceRecord&) const = default;
};

/// One turn: the player to move and the situation at its start, seat 1 first.
struct TTurnRecord {
    std::int32_t Player = 1;
    std::array<std::int32_t, 2> Totals{};
    std::array<std::int32_t, 2> Minuses{};
    /// The choices after the turn's first throw, in order. A turn that goes on ends in a zero
    /// throw unless its last choice banked.
    std::vector<TChoiceRecord> Choices;
    bool operator==(const TTurnRecord&) const = default;
};

/// The turns of a two-player game from the moment the record began (the start of the game,
/// or the moment a game without its choices was taken up); the last one is the turn in play,
/// or the winning one.
struct TDecisionLog {
    std::vector<TTurnRecord> Turns;
    bool operator==(const TDecisionLog&) const = default;
};

/// True when some turn can leave a pending pot of `pot` with `free` cards to throw (five once
/// all five have scored): the held cards scored from 5 to 10 points each as Fives and Aces, and
/// anything beyond that came from earlier rounds of five held cards, 25 or more, or from a set.
bool PotLeavesFreeCards(std::int32_t pot, std::int32_t free);
