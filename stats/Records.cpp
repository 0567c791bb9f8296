#include "stats/Records.h"

#include <algorithm>
#include <set>

namespace {

// Takes the feat when it beats the record: `better` says whether a value beats another.
template <typename Better>
void Claim(TFeat& record, std::int32_t value, const std::string& name, Better better) {
    if (value > 0 && (record.Value == 0 || better(value, record.Value))) {
        record = TFeat{value, name};
    }
}

// Makes `name` the latest of the names by age.
void MakeLatest(TRecords& records, const std::string& name) {
    std::erase(records.ByAge, name);
    records.ByAge.push_back(name);
}

// Forgets the oldest names past the most the records keep. A name missing from the list by age
// (records made by hand) counts as older than all listed.
void ForgetOldest(TRecords& records) {
    std::erase_if(records.ByAge,
                  [&records](const std::string& name) { return records.Names.count(name) == 0; });
    const std::set<std::string> listed(records.ByAge.begin(), records.ByAge.end());
    std::vector<std::string> unlisted;
    for (const auto& [name, record] : records.Names) {
        if (listed.count(name) == 0) {
            unlisted.push_back(name);
        }
    }
    records.ByAge.insert(records.ByAge.begin(), unlisted.begin(), unlisted.end());
    const std::size_t excess =
        records.ByAge.size() > MaxRecordNames ? records.ByAge.size() - MaxRecordNames : 0;
    for (std::size_t k = 0; k < excess; ++k) {
        records.Names.erase(records.ByAge[k]);
    }
    records.ByAge.erase(records.ByAge.begin(),
                        records.ByAge.begin() + static_cast<std::ptrdiff_t>(excess));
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
        MakeLatest(records, name);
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
    ForgetOldest(records);
    return true;
}
