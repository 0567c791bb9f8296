#include "Records.h"

#include <set>

namespace {

// Takes the feat when it beats the record: `better` says whether a value beats another.
template <typename Better>
void Claim(TFeat& record, std::int32_t value, const std::string& name, Better better) {
    if (value > 0 && (record.Value == 0 || better(value, record.Value))) {
        record = TFeat{value, name};
    }
}

} // namespace

bool CountGame(TRecords& records, const TGameStats& game) {
    if (!IsPlayerNumber(game.Winner) || game.Winner > game.NumPlayers) {
        return false;
    }
    // A name at two seats of one game plays that game once.
    std::set<std::string> names;
    for (int p = 1; p <= game.NumPlayers; ++p) {
        names.insert(game.Players[p].Name);
    }
    for (const std::string& name : names) {
        ++records.Names[name].Played;
    }
    const TPlayerStats& winner = game.Players[game.Winner];
    ++records.Names[winner.Name].Won;
    const auto fewer = [](std::int32_t a, std::int32_t b) { return a < b; };
    const auto more = [](std::int32_t a, std::int32_t b) { return a > b; };
    Claim(records.FewestTurnsToWin, winner.Turns, winner.Name, fewer);
    for (int p = 1; p <= game.NumPlayers; ++p) {
        Claim(records.BestTurn, game.Players[p].BestTurn, game.Players[p].Name, more);
    }
    Claim(records.LongestGame, TotalTurns(game), winner.Name, more);
    return true;
}
