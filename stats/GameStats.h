// The story of one game as plain values: every change of a total in the order it happened, and
// each player's counts. Comparable and copyable, so a saved game can carry it.
#pragma once

#include "engine/GameSyst.h"

#include <cstdint>
#include <string>
#include <vector>

/// Why a total changed.
enum class TChangeKind : std::uint8_t {
    Bank,         ///< the player banked a pot (a winning pot too)
    ThreeMinuses, ///< the player lost points for a third minus
    Overtaken,    ///< the player lost points for being overtaken
    Loss,         ///< a loss from before the statistics were kept (a game file without them)
};

/// One entry of a player's ledger, as the game recorded it.
struct TLedgerChange {
    std::int32_t Player = 0;
    TChangeKind Kind = TChangeKind::Bank;
    /// The player's total after the change, as the game reads it (never below 0).
    std::int32_t Total = 0;
    bool operator==(const TLedgerChange&) const = default;
};

/// One player's counts.
struct TPlayerStats {
    std::string Name;
    /// Turns finished, banked or lost.
    std::int32_t Turns = 0;
    std::int32_t Throws = 0;
    /// Throws that scored nothing.
    std::int32_t ZeroThrows = 0;
    /// Zero throws that counted a minus.
    std::int32_t Minuses = 0;
    std::int32_t ThreeMinusLosses = 0;
    std::int32_t OvertakenLosses = 0;
    /// Pots banked, and their points.
    std::int32_t Banks = 0;
    std::int32_t PointsBanked = 0;
    /// The largest pot banked in one turn.
    std::int32_t BestTurn = 0;
    bool operator==(const TPlayerStats&) const = default;
};

/// A game's statistics: none before the first game.
struct TGameStats {
    std::uint8_t NumPlayers = 0;
    OneBased<TPlayerStats, MaxPlayers> Players;
    /// Every ledger entry of the game, in order.
    std::vector<TLedgerChange> Changes;
    /// The winner, 0 while the game goes on.
    std::int32_t Winner = 0;
    /// The rules the game is played under.
    TRules Rules{};
    bool operator==(const TGameStats&) const = default;
};

/// The points banked per finished turn, 0 before the first.
double MeanBankedPerTurn(const TPlayerStats& player);
/// The turns of every player together.
std::int32_t TotalTurns(const TGameStats& stats);
/// The player's total after each change of the game, entry k after change k (the starting 0
/// first): one point per change, whoever's change it was.
std::vector<std::int32_t> TotalsAfterEachChange(const TGameStats& stats, std::int32_t player);
