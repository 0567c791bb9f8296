// A game in progress as one plain record, for keeping it in a file and taking it up again: the
// seats, every ledger entry, the minus counts, whose turn it is, the hand, the pot and the phase.
// A record read from outside is checked here against the rules before any flow takes it.
#pragma once

#include "engine/FlowEvents.h"
#include "engine/GameSyst.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// One seat of a game in progress.
struct TSeatSnapshot {
    std::string Name;
    TPlayedBy PlayedBy = TPlayedBy::Person;
    /// The ledger: entry k (from 1) is the total after the k-th recorded change.
    std::vector<std::int32_t> Totals;
    std::int32_t Minuses = 0;
    bool operator==(const TSeatSnapshot&) const = default;
};

/// One card; wider than the game's own card so that a bad value read from outside survives to
/// the check that names it.
struct TCardSnapshot {
    std::int32_t Value = 1;
    std::int32_t Held = 0;
    bool operator==(const TCardSnapshot&) const = default;
};

/// A game in progress, seat 1 first.
struct TGameSnapshot {
    std::vector<TSeatSnapshot> Players;
    std::int32_t CurrentPlayer = 1;
    TPhase Phase = TPhase::TurnBegins;
    OneBased<TCardSnapshot, HandSize> Hand;
    std::int32_t Pot = 0;
    /// The rules the game is played under.
    TRules Rules{};
    bool operator==(const TGameSnapshot&) const = default;
};

/// Who plays each seat of the snapshot's game; seats beyond its players are a person's.
TSeats SeatsOf(const TGameSnapshot& game);

/// The part of a snapshot a fault lies in.
enum class TSnapshotPart : std::uint8_t {
    Players,       ///< the list of seats as a whole
    Name,          ///< Player's name
    PlayedBy,      ///< who plays Player's seat
    Totals,        ///< Player's ledger entry Entry
    Minuses,       ///< Player's minus count
    CurrentPlayer, ///< whose turn it is
    Phase,         ///< the phase
    Hand,          ///< the hand as a whole
    CardValue,     ///< the value of card Entry
    CardHeld,      ///< the held mark of card Entry
    Pot,           ///< the pot
    Rules,         ///< the rules of the game
};

/// What is wrong with a snapshot; the numbers each names are listed beside it, in their order
/// in TSnapshotFault::Numbers. The window words them.
enum class TSnapshotFaultCode : std::uint8_t {
    PlayerCount,       ///< the count of seats, MinPlayers, MaxPlayers
    NameBytes,         ///< Player's name: its bytes, NameByteCapacity
    NameNotUtf8,       ///< Player's name is not valid UTF-8
    NameControl,       ///< Player's name holds a control character
    NameTooLong,       ///< Name is longer than NameCapacity (the one number)
    UnknownPlayer,     ///< no known player plays Player's seat
    TotalOutOfRange,   ///< total Entry of Player: the total, the winning total - 1
    TotalNoStep,       ///< total Entry of Player: the one before, the total, the penalty
    BankNotFives,      ///< total Entry of Player: the points banked
    BankRefused,       ///< total Entry of Player: the points banked, the total before
    TooManyTotals,     ///< total Entry of Player is one past MaxLedgerEntries (the one number)
    MinusesOutOfRange, ///< Player's minuses, the most a turn can start with
    MinusesTooEarly,   ///< Player has minuses below the entry score (the one number)
    CurrentPlayer,     ///< the current player, the count of seats
    NotInProgress,     ///< the phase is neither a turn that begins nor a pending pot
    CardValue,         ///< card Entry: its value
    HeldMark,          ///< card Entry: its held mark
    HeldAtTurnStart,   ///< a turn that begins with a card held
    NoneHeld,          ///< a pending pot without a card held
    PotOutOfRange,     ///< the pot, PointsLimit
    PotAtTurnStart,    ///< the pot of a turn that begins
    PotEmpty,          ///< a pending pot of 0
    HeldNotScoring,    ///< card Entry is held but scores alone never: its value
    FreeScoring,       ///< card Entry is free but scores alone: its value
    ThirdFree,         ///< card Entry is the third free one of its value: the value
    FreeBesideSet,     ///< card Entry is free beside a held set of its value: the value
    PotBelowHeld,      ///< the pot, the least the held cards score
    PotNotFromHeld,    ///< the pot, the least a round of five adds, then every score of the held
                       ///< cards from the least
    BadRules,          ///< the rules: CheckRules' fault as its field, kind, value, Min and Max
};

/// The first thing found wrong in a snapshot, and where.
struct TSnapshotFault {
    TSnapshotFaultCode Code = TSnapshotFaultCode::PlayerCount;
    TSnapshotPart Part = TSnapshotPart::Players;
    /// The seat (1-based) the fault is about, 0 for none.
    int Player = 0;
    /// The ledger entry or card slot (1-based), 0 for none.
    int Entry = 0;
    /// The numbers the fault names, as its code lists them.
    std::vector<std::int64_t> Numbers;
    /// The name at fault, for NameTooLong.
    std::string Name;
    bool operator==(const TSnapshotFault&) const = default;
};

/// The most ledger entries of all seats together that a game taken up may hold: far beyond any
/// game played, and few enough that every game taken up can be written to a file again.
inline constexpr std::size_t MaxLedgerEntries = 10'000;

/// The fault of total `entry` of `player`, one past the MaxLedgerEntries a game holds.
TSnapshotFault TooManyTotals(int player, int entry);

/// Counts the characters of a name as the game's name capacity counts them.
using TCountChars = std::size_t (*)(std::string_view utf8);

/// The number of Unicode code points of UTF-8 text (a name in plain letters).
std::size_t CountCodePoints(std::string_view utf8);

/// Checks a snapshot against its rules, which must themselves pass CheckRules: 2 to 4 seats; names
/// of valid UTF-8 without control characters, of at most NameByteCapacity bytes and NameCapacity
/// characters (as `countChars` counts them); at most MaxLedgerEntries ledger entries in all, each
/// from 0 to below the winning total and following from the one before by a bank the gates accept
/// or a penalty; minus counts below the minus limit; the current player a seat; card values 1 to 6
/// and held marks 0 or 1; and the phase, the pot and the cards agreeing: a turn that begins has no
/// pot and no held card; a pending pot is a positive multiple of 5 with at least one card held,
/// every held card one that scores (an Ace, a Five, or one of a held set of three or more), no free
/// card one the last throw would have scored, and the pot what the held cards can have scored, or
/// that plus 25 or more from earlier rounds of five held cards. Returns the first fault, or nothing
/// when the snapshot is sound.
std::optional<TSnapshotFault> CheckSnapshot(const TGameSnapshot& game,
                                            TCountChars countChars = CountCodePoints);
