/*
 * Checks the shared GameState record as the free functions NewGame, AddScore, NextPlayer and
 * ResetGame change it, reading it back through GetScore or its own fields. Scores are kept as a
 * ledger per player, numbered from 1, that holds the running total after each change. The record
 * outlives a test, so each test begins with NewGame to drop what an earlier one left behind.
 */
#include "engine/GameSyst.h"

#include <gtest/gtest.h>

namespace {

// Fills slots 1 to 4 to match the player numbers; slot 0 is left as it was made.
TPlayerNames Names(const char* a, const char* b, const char* c = "", const char* d = "") {
    TPlayerNames names;
    names[1] = a;
    names[2] = b;
    names[3] = c;
    names[4] = d;
    return names;
}

// Records a ledger of the given totals for a player, as a game would.
void PlayTotals(int player, std::initializer_list<std::int32_t> changes) {
    // The values are changes, not standings: 120 then 85 leaves the entries 120 and 205.
    for (const std::int32_t change : changes) {
        AddScore(player, change);
    }
}

} // namespace

TEST(GameState, NewGameClearsEverythingAndRotatesFromPlayerOne) {
    NewGame(4, Names("Ann", "Bob", "Cy", "Di"));
    // Leaves marks in the ledger and the minuses, so that the second NewGame has something to
    // clear.
    PlayTotals(3, {200, 100});
    GameState.Minuses[2] = 2;

    NewGame(3, Names("Ann", "Bob", "Cy", "Spare"));
    EXPECT_EQ(GameState.NumPlayers, 3);
    EXPECT_EQ(GameState.PlayerNames[4], "Spare");
    for (int p = 1; p <= MaxPlayers; ++p) {
        EXPECT_EQ(GetScore(p), 0) << "player " << p;
        EXPECT_EQ(GameState.ScoreCount[p], 0) << "player " << p;
        EXPECT_EQ(GameState.Minuses[p], 0) << "player " << p;
        EXPECT_EQ(GameState.Scores[p].At(1), 0) << "player " << p;
    }
    std::vector<int> turns{GetCurPlayer()};
    for (int i = 0; i < 4; ++i) {
        NextPlayer();
        turns.push_back(GetCurPlayer());
    }
    EXPECT_EQ(turns, (std::vector<int>{1, 2, 3, 1, 2}));
}

TEST(GameState, LedgerKeepsRunningTotals) {
    NewGame(2, Names("Ann", "Bob"));
    PlayTotals(1, {120, 85});
    EXPECT_EQ(GameState.ScoreCount[1], 2);
    EXPECT_EQ(GameState.Scores[1].At(1), 120);
    EXPECT_EQ(GameState.Scores[1].At(2), 205);
    EXPECT_EQ(GetScore(1), 205);
    EXPECT_EQ(GetScore(2), 0);
}

TEST(GameState, NegativeTotalIsRepairedOnFirstRead) {
    NewGame(2, Names("Ann", "Bob"));
    PlayTotals(1, {30, -50});
    // The raw entry has to be read before GetScore, which writes the repaired 0 back; the next 60
    // points then give 60, not 40.
    EXPECT_EQ(GameState.Scores[1].At(2), -20);
    EXPECT_EQ(GetScore(1), 0);
    EXPECT_EQ(GameState.Scores[1].At(2), 0);
    AddScore(1, 60);
    EXPECT_EQ(GetScore(1), 60);
}

TEST(GameState, OnlyPositivePointsClearMinuses) {
    NewGame(2, Names("Ann", "Bob"));
    GameState.Minuses[1] = 2;
    AddScore(1, -50);
    EXPECT_EQ(GameState.Minuses[1], 2);
    AddScore(1, 100);
    EXPECT_EQ(GameState.Minuses[1], 0);
}

TEST(GameState, ResetGameClearsTotalsNamesAndMinusesButKeepsCounts) {
    NewGame(2, Names("Ann", "Bob", "Cy", "Di"));
    PlayTotals(1, {300, 200});
    PlayTotals(2, {100});
    GameState.Minuses[2] = 1;
    GameState.CurPlayer = 2;

    ResetGame();
    for (int r = 1; r <= 2; ++r) {
        EXPECT_EQ(GameState.Scores[1].At(r), 0);
    }
    EXPECT_EQ(GetScore(1), 0);
    EXPECT_EQ(GetScore(2), 0);
    // The counts stay at 2 and 1 although the entries they cover now read 0.
    EXPECT_EQ(GameState.ScoreCount[1], 2);
    EXPECT_EQ(GameState.ScoreCount[2], 1);
    EXPECT_EQ(GameState.NumPlayers, 2);
    EXPECT_EQ(GetCurPlayer(), 2);
    for (int p = 1; p <= MaxPlayers; ++p) {
        EXPECT_TRUE(GameState.PlayerNames[p].empty());
        EXPECT_EQ(GameState.Minuses[p], 0);
    }
}

TEST(GameState, LedgerGrowsPastOneHundredEntriesWithoutLosingAny) {
    NewGame(2, Names("Ann", "Bob"));
    for (int turn = 1; turn <= 250; ++turn) {
        // Each pair of turns nets 10: 50 pairs give 500 at entry 100, turn 101 adds 60, and 125
        // pairs give 1250.
        AddScore(2, turn % 2 == 1 ? 60 : -50);
    }
    EXPECT_EQ(GameState.ScoreCount[2], 250);
    EXPECT_EQ(GameState.Scores[2].At(1), 60);
    EXPECT_EQ(GameState.Scores[2].At(100), 500);
    EXPECT_EQ(GameState.Scores[2].At(101), 560);
    EXPECT_EQ(GameState.Scores[2].At(250), 1250);
    EXPECT_EQ(GetScore(2), 1250);
    EXPECT_EQ(GameState.ScoreCount[1], 0);
}
