// Records across games: games played and won by each name, and the best feats of any game won.
#pragma once

#include "stats/GameStats.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

/// The most names the records keep: with names of at most NameByteCapacity bytes, the records
/// file stays well below the 1 MiB the program reads back, so a won game can always be recorded.
inline constexpr std::size_t MaxRecordNames = 1000;

/// One name's games.
struct TNameRecord {
    std::int32_t Played = 0;
    std::int32_t Won = 0;
    bool operator==(const TNameRecord&) const = default;
};

/// A feat and who did it; Value 0 while nobody has.
struct TFeat {
    std::int32_t Value = 0;
    std::string Name;
    bool operator==(const TFeat&) const = default;
};

struct TRecords {
    /// By player name.
    std::map<std::string, TNameRecord> Names;
    /// The names from the one that played longest ago to the one that played last; past
    /// MaxRecordNames the oldest are forgotten.
    std::vector<std::string> ByAge;
    /// The fewest turns a winner took.
    TFeat FewestTurnsToWin;
    /// The largest pot banked in one turn.
    TFeat BestTurn;
    /// The most turns of a game, every player's together; Name is the winner of that game.
    TFeat LongestGame;
    bool operator==(const TRecords&) const = default;
};

/// Adds a won game to the records, its names becoming the latest and the oldest names beyond
/// MaxRecordNames forgotten; a game that is not won changes nothing (false).
bool CountGame(TRecords& records, const TGameStats& game);
