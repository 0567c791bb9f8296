// Records across games: what a won game adds, and what it does not.
#include "stats/Records.h"
#include "stats/tests/ScriptedGames.h"

#include <gtest/gtest.h>

namespace {

// A won game with the given turns per player, best turns and winner, as the records read it.
TGameStats WonGame(const std::vector<std::pair<std::string, std::int32_t>> players,
                   std::int32_t winner, const std::vector<std::int32_t>& best = {}) {
    TGameStats game;
    game.NumPlayers = static_cast<std::uint8_t>(players.size());
    for (std::size_t k = 0; k < players.size(); ++k) {
        TPlayerStats& p = game.Players[static_cast<int>(k) + 1];
        p.Name = players[k].first;
        p.Turns = players[k].second;
        p.BestTurn = k < best.size() ? best[k] : 0;
    }
    game.Winner = winner;
    return game;
}

} // namespace

TEST(RecordsTest, AWonGameCountsForEveryNameAndItsFeats) {
    TRecords records;
    ASSERT_TRUE(CountGame(records, WonGame({{"Ann", 12}, {"Bob", 11}}, 1, {300, 450})));
    ASSERT_TRUE(CountGame(records, WonGame({{"Bob", 8}, {"Cy", 8}, {"Ann", 7}}, 1, {250, 0, 100})));
    EXPECT_EQ(records.Names["Ann"], (TNameRecord{2, 1}));
    EXPECT_EQ(records.Names["Bob"], (TNameRecord{2, 1}));
    EXPECT_EQ(records.Names["Cy"], (TNameRecord{1, 0}));
    EXPECT_EQ(records.FewestTurnsToWin, (TFeat{8, "Bob"}));
    EXPECT_EQ(records.BestTurn, (TFeat{450, "Bob"}));
    EXPECT_EQ(records.LongestGame, (TFeat{23, "Ann"}));
}

TEST(RecordsTest, AGameNotWonChangesNothing) {
    TRecords records;
    TScriptedGame game({"Ann", "Bob"});
    game.Play({FiveAces, Bank});
    EXPECT_FALSE(CountGame(records, game.collector.Stats()));
    EXPECT_FALSE(CountGame(records, TGameStats{}));
    EXPECT_EQ(records, TRecords{});
}

TEST(RecordsTest, ANameAtTwoSeatsPlaysTheGameOnce) {
    TRecords records;
    ASSERT_TRUE(CountGame(records, WonGame({{"Ann", 5}, {"Ann", 4}}, 2)));
    EXPECT_EQ(records.Names["Ann"], (TNameRecord{1, 1}));
    EXPECT_EQ(records.Names.size(), 1u);
}

TEST(RecordsTest, AScriptedWinEntersTheRecords) {
    TRecords records;
    TScriptedGame game({"Ann", "Bob"});
    game.Play({FiveAces, FiveAces, FiveAces, FiveAces, Bank});
    ASSERT_TRUE(CountGame(records, game.collector.Stats()));
    EXPECT_EQ(records.FewestTurnsToWin, (TFeat{1, "Ann"}));
    EXPECT_EQ(records.BestTurn, (TFeat{1200, "Ann"}));
    EXPECT_EQ(records.LongestGame, (TFeat{1, "Ann"}));
}

// A game taken up without its statistics cannot claim fewer turns than its ledgers tell: Ann has
// banked five times and Bob has the turn, so Bob has had at least four turns before he wins.
TEST(RecordsTest, AGameTakenUpWithoutStatisticsCountsTheTurnsItsLedgersTell) {
    TGameSnapshot game;
    game.Players = {{"Ann", TPlayedBy::Person, {60, 110, 160, 300, 350}, 0},
                    {"Bob", TPlayedBy::Person, {}, 0}};
    game.CurrentPlayer = 2;
    TTurnFlow taken;
    TStatsCollector collector;
    taken.AddObserver(collector);
    ASSERT_TRUE(taken.Restore(game));
    TScriptedGame::PlayOn(taken, {FiveAces, FiveAces, FiveAces, FiveAces, Bank});
    taken.RemoveObserver(collector);

    TRecords records;
    ASSERT_TRUE(CountGame(records, collector.Stats()));
    EXPECT_EQ(records.FewestTurnsToWin, (TFeat{5, "Bob"}));
    EXPECT_EQ(records.LongestGame, (TFeat{10, "Bob"}));
    EXPECT_EQ(records.BestTurn, (TFeat{1200, "Bob"}));
}

// Past the most names the records keep, the names that played longest ago give way; the names of
// the game just won never do, and a name that plays again becomes the latest.
TEST(RecordsTest, TheOldestNamesGiveWayToANewGame) {
    TRecords records;
    for (std::size_t k = 0; k < MaxRecordNames; ++k) {
        const std::string name = "P" + std::to_string(k);
        records.Names[name] = {1, 0};
        records.ByAge.push_back(name);
    }
    ASSERT_TRUE(CountGame(records, WonGame({{"New", 3}, {"P0", 4}, {"Other", 4}}, 1)));
    EXPECT_EQ(records.Names.size(), MaxRecordNames);
    EXPECT_EQ(records.ByAge.size(), MaxRecordNames);
    EXPECT_EQ(records.Names.count("P1"), 0u);
    EXPECT_EQ(records.Names.count("P2"), 0u);
    EXPECT_EQ(records.Names.count("P3"), 1u);
    EXPECT_EQ(records.Names.at("P0"), (TNameRecord{2, 0}));
    EXPECT_EQ(records.Names.at("New"), (TNameRecord{1, 1}));
    EXPECT_EQ(std::vector<std::string>(records.ByAge.end() - 3, records.ByAge.end()),
              (std::vector<std::string>{"New", "Other", "P0"}));
}
