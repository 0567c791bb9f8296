/*
 * Derives a mean, a turn sum and a running series from one game's statistics without changing
 * them.
 */
#include "stats/GameStats.h"

double MeanBankedPerTurn(const TPlayerStats& player) {
    // The cast keeps the fraction: 305 points over 2 turns give 152.5.
    return player.Turns == 0 ? 0.0 : static_cast<double>(player.PointsBanked) / player.Turns;
}

std::int32_t TotalTurns(const TGameStats& stats) {
    std::int32_t turns = 0;
    for (int p = 1; p <= stats.NumPlayers; ++p) {
        turns += stats.Players[p].Turns;
    }
    return turns;
}

std::vector<std::int32_t> TotalsAfterEachChange(const TGameStats& stats, std::int32_t player) {
    std::vector<std::int32_t> totals{0};
    totals.reserve(stats.Changes.size() + 1);
    for (const TLedgerChange& change : stats.Changes) {
        // Another player's change repeats the last total, and the leading 0 makes back() valid
        // from the start: banks 1:300, 2:110 give player 2 the series 0, 0, 110.
        totals.push_back(change.Player == player ? change.Total : totals.back());
    }
    return totals;
}
