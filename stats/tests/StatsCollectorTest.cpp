// The statistics of scripted games: each player's counts, every ledger entry with its cause, the
// totals the chart draws, and statistics taken over by a copy of the game.
#include "stats/tests/ScriptedGames.h"

#include <gtest/gtest.h>

namespace {

struct GameCase {
    const char* Name;
    std::vector<std::string> Players;
    std::vector<TMove> Moves;
    std::vector<TPlayerStats> Expected;
    std::vector<TLedgerChange> Changes;
    std::int32_t Winner;
};

void PrintTo(const GameCase& c, std::ostream* out) {
    *out << c.Name;
}

const TMove AcesAndFives{{1, 1, 1, 5, 5}};     // 110 points
const TMove FourAcesAndAFive{{1, 1, 1, 1, 5}}; // 205 points, all five score

class ScriptedGameTest : public ::testing::TestWithParam<GameCase> {};

} // namespace

TEST_P(ScriptedGameTest, CountsEveryPlayersTurnsThrowsAndLosses) {
    const GameCase& c = GetParam();
    TScriptedGame game(c.Players);
    game.Play(c.Moves);
    const TGameStats& stats = game.collector.Stats();
    ASSERT_EQ(stats.NumPlayers, c.Players.size());
    for (std::size_t k = 0; k < c.Expected.size(); ++k) {
        EXPECT_EQ(stats.Players[static_cast<int>(k) + 1], c.Expected[k]) << c.Players[k];
    }
    EXPECT_EQ(stats.Changes, c.Changes);
    EXPECT_EQ(stats.Winner, c.Winner);
}

INSTANTIATE_TEST_SUITE_P(
    Games, ScriptedGameTest,
    ::testing::Values(GameCase{"MinusesAndAThirdMinus",
                               {"Ann", "Bob"},
                               {FiveAces, Bank,     // Ann banks 300
                                NothingOfFive,      // Bob at 0: no minus
                                NothingOfFive,      // Ann's first minus
                                AcesAndFives, Bank, // Bob banks 110
                                NothingOfFive,      // Ann's second minus
                                NothingOfFive,      // Bob's first minus
                                NothingOfFive},     // Ann's third minus: 300 - 50
                               {TPlayerStats{.Name = "Ann",
                                             .Turns = 4,
                                             .Throws = 4,
                                             .ZeroThrows = 3,
                                             .Minuses = 3,
                                             .ThreeMinusLosses = 1,
                                             .Banks = 1,
                                             .PointsBanked = 300,
                                             .BestTurn = 300},
                                TPlayerStats{.Name = "Bob",
                                             .Turns = 3,
                                             .Throws = 3,
                                             .ZeroThrows = 2,
                                             .Minuses = 1,
                                             .Banks = 1,
                                             .PointsBanked = 110,
                                             .BestTurn = 110}},
                               {{1, TChangeKind::Bank, 300},
                                {2, TChangeKind::Bank, 110},
                                {1, TChangeKind::ThreeMinuses, 250}},
                               0},
                      GameCase{"OneBankOvertakesTwo",
                               {"Ann", "Bob", "Cy"},
                               {FiveAces, Bank,         // Ann banks 300
                                AcesAndFives, Bank,     // Bob banks 110
                                FourAcesAndAFive, Bank, // Cy's 205 is refused by the starting gate
                                FiveAces, Bank},        // Cy banks 505 and passes both
                               {TPlayerStats{.Name = "Ann",
                                             .Turns = 1,
                                             .Throws = 1,
                                             .OvertakenLosses = 1,
                                             .Banks = 1,
                                             .PointsBanked = 300,
                                             .BestTurn = 300},
                                TPlayerStats{.Name = "Bob",
                                             .Turns = 1,
                                             .Throws = 1,
                                             .OvertakenLosses = 1,
                                             .Banks = 1,
                                             .PointsBanked = 110,
                                             .BestTurn = 110},
                                TPlayerStats{.Name = "Cy",
                                             .Turns = 1,
                                             .Throws = 2,
                                             .Banks = 1,
                                             .PointsBanked = 505,
                                             .BestTurn = 505}},
                               {{1, TChangeKind::Bank, 300},
                                {2, TChangeKind::Bank, 110},
                                {3, TChangeKind::Bank, 505},
                                {1, TChangeKind::Overtaken, 250},
                                {2, TChangeKind::Overtaken, 60}},
                               0},
                      GameCase{"AWinInTheFirstTurn",
                               {"Ann", "Bob"},
                               {FiveAces, FiveAces, FiveAces, FiveAces, Bank}, // 1200 at once
                               {TPlayerStats{.Name = "Ann",
                                             .Turns = 1,
                                             .Throws = 4,
                                             .Banks = 1,
                                             .PointsBanked = 1200,
                                             .BestTurn = 1200},
                                TPlayerStats{.Name = "Bob"}},
                               {{1, TChangeKind::Bank, 1200}},
                               1}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(GameStatsTest, TotalsAfterEachChangeFollowEveryEntryOfTheGame) {
    TScriptedGame game({"Ann", "Bob", "Cy"});
    game.Play({FiveAces, Bank, AcesAndFives, Bank, FourAcesAndAFive, FiveAces, Bank});
    const TGameStats& stats = game.collector.Stats();
    EXPECT_EQ(TotalsAfterEachChange(stats, 1),
              (std::vector<std::int32_t>{0, 300, 300, 300, 250, 250}));
    EXPECT_EQ(TotalsAfterEachChange(stats, 2),
              (std::vector<std::int32_t>{0, 0, 110, 110, 110, 60}));
    EXPECT_EQ(TotalsAfterEachChange(stats, 3), (std::vector<std::int32_t>{0, 0, 0, 505, 505, 505}));
    EXPECT_EQ(TotalTurns(stats), 3);
    EXPECT_DOUBLE_EQ(MeanBankedPerTurn(stats.Players[3]), 505.0);
}

TEST(GameStatsTest, MeanBankedCountsLostTurnsAsNothing) {
    TScriptedGame game({"Ann", "Bob"});
    game.Play({FiveAces, Bank, NothingOfFive, NothingOfFive, NothingOfFive});
    EXPECT_DOUBLE_EQ(MeanBankedPerTurn(game.collector.Stats().Players[1]), 150.0);
    EXPECT_DOUBLE_EQ(MeanBankedPerTurn(game.collector.Stats().Players[2]), 0.0);
    EXPECT_DOUBLE_EQ(MeanBankedPerTurn(TPlayerStats{}), 0.0);
}

TEST(GameStatsTest, ANewGameStartsFreshStatistics) {
    TScriptedGame game({"Ann", "Bob"});
    game.Play({FiveAces, Bank, NothingOfFive});
    TPlayerNames names;
    names[1] = "Cy";
    names[2] = "Di";
    names[3] = "Ed";
    ASSERT_TRUE(game.flow.Start(3, names));
    const TGameStats& stats = game.collector.Stats();
    EXPECT_EQ(stats.NumPlayers, 3);
    EXPECT_EQ(stats.Players[1], TPlayerStats{.Name = "Cy"});
    EXPECT_EQ(stats.Players[3], TPlayerStats{.Name = "Ed"});
    EXPECT_TRUE(stats.Changes.empty());
}

// A copy of the game that takes over the statistics so far ends the game with the same ones as
// the game that collected them all.
TEST(GameStatsTest, RestoredStatisticsGoOnAsTheOriginal) {
    const std::vector<TMove> opening{FiveAces, Bank, NothingOfFive, NothingOfFive};
    const std::vector<TMove> rest{AcesAndFives, Bank, NothingOfFive, NothingOfFive, NothingOfFive};
    TScriptedGame original({"Ann", "Bob"});
    original.Play(opening);

    TTurnFlow copy(original.flow);
    TStatsCollector restored;
    restored.Restore(original.collector.Stats());
    EXPECT_EQ(restored.Stats(), original.collector.Stats());
    copy.AddObserver(restored);
    TScriptedGame::PlayOn(copy, rest);
    original.Play(rest);
    EXPECT_EQ(restored.Stats(), original.collector.Stats());
    EXPECT_EQ(restored.Stats().Changes.size(), 3u) << "no entry is taken up twice";
}

// A game taken up without its statistics starts them from its ledgers: the changes so far (a
// loss of unknown cause where a total fell), the banks, and the fewest turns the banks and the
// turn order tell (Bob has the turn, so Ann has had one more than he), each turn that banked
// nothing ended by a zero throw; then it goes on counting as usual.
TEST(GameStatsTest, AGameTakenUpWithoutStatisticsStartsThemFromItsLedgers) {
    TScriptedGame original({"Ann", "Bob"});
    original.Play({FiveAces, Bank, AcesAndFives, Bank, NothingOfFive, NothingOfFive, NothingOfFive,
                   NothingOfFive, NothingOfFive}); // Ann's third minus: 250
    const std::optional<TGameSnapshot> kept = original.flow.Snapshot();
    ASSERT_TRUE(kept);

    TTurnFlow taken;
    TStatsCollector collector;
    taken.AddObserver(collector);
    ASSERT_TRUE(taken.Restore(*kept));
    const TGameStats& stats = collector.Stats();
    EXPECT_EQ(stats.Changes, (std::vector<TLedgerChange>{{1, TChangeKind::Bank, 300},
                                                         {2, TChangeKind::Bank, 110},
                                                         {1, TChangeKind::Loss, 250}}));
    EXPECT_EQ(stats.Players[1], (TPlayerStats{.Name = "Ann",
                                              .Turns = 2,
                                              .Throws = 2,
                                              .ZeroThrows = 1,
                                              .Banks = 1,
                                              .PointsBanked = 300,
                                              .BestTurn = 300}));
    EXPECT_EQ(stats.Players[2], (TPlayerStats{.Name = "Bob",
                                              .Turns = 1,
                                              .Throws = 1,
                                              .Banks = 1,
                                              .PointsBanked = 110,
                                              .BestTurn = 110}));

    TScriptedGame::PlayOn(taken, {AcesAndFives, Bank});
    EXPECT_EQ(stats.Changes.size(), 4u);
    EXPECT_EQ(stats.Players[2].Turns, 2);
    EXPECT_EQ(stats.Players[2].PointsBanked, 220);
    taken.RemoveObserver(collector);
}

// Ledgers of banks alone are taken up in an order in which no bank passes a player standing at 50
// or more, as in a game none does without that player's loss: the highest total banks first.
TEST(GameStatsTest, BanksAloneAreTakenUpWithoutAnOvertake) {
    TGameSnapshot game;
    game.Players = {{"Ann", TPlayedBy::Person, {100, 400}, 0},
                    {"Bob", TPlayedBy::Person, {300}, 0},
                    {"Cy", TPlayedBy::Person, {60, 500}, 0}};
    for (int k = 1; k <= HandSize; ++k) {
        game.Hand[k] = {6, 0};
    }
    TTurnFlow taken;
    TStatsCollector collector;
    taken.AddObserver(collector);
    ASSERT_TRUE(taken.Restore(game));
    EXPECT_EQ(collector.Stats().Changes, (std::vector<TLedgerChange>{{3, TChangeKind::Bank, 60},
                                                                     {3, TChangeKind::Bank, 500},
                                                                     {1, TChangeKind::Bank, 100},
                                                                     {1, TChangeKind::Bank, 400},
                                                                     {2, TChangeKind::Bank, 300}}));
    // Seat 1 has the turn: every seat has had two turns, Bob's second a zero throw.
    EXPECT_EQ(collector.Stats().Players[2].Turns, 2);
    EXPECT_EQ(collector.Stats().Players[2].ZeroThrows, 1);
    taken.RemoveObserver(collector);
}
