// The choices recorded from scripted two-player games: each turn's start, every throw after the
// first and every bank the gates take, with the pot and the free cards; a refused bank is no
// choice, and games of three players are not recorded.
#include "stats/DecisionCollector.h"
#include "stats/tests/ScriptedGames.h"

#include <gtest/gtest.h>

namespace {

const TMove AllFiveFor110{{1, 1, 1, 5, 5}}; // 110 points, all five score
const TMove OneAce{{1, 2, 3, 4, 6}};        // 10 points, four cards left
const TMove AceOfFour{{1, 2, 3, 6}};        // 10 points, three cards left
const TMove NothingOfThree{{2, 3, 4}};

struct TRecordedGame {
    explicit TRecordedGame(std::uint8_t players) {
        flow.AddObserver(collector);
        flow.Start(players, TPlayerNames{});
    }
    TRecordedGame(const TRecordedGame&) = delete;
    TRecordedGame& operator=(const TRecordedGame&) = delete;
    ~TRecordedGame() { flow.RemoveObserver(collector); }

    TTurnFlow flow;
    TDecisionCollector collector;
};

TChoiceRecord Threw(std::int32_t pot, std::int32_t free) {
    return {pot, free, TChoiceMade::ThrowCards};
}

TChoiceRecord Banked(std::int32_t pot, std::int32_t free) {
    return {pot, free, TChoiceMade::AddPoints};
}

} // namespace

TEST(DecisionCollectorTest, RecordsEachTurnsStartAndEveryChoiceAfterItsFirstThrow) {
    TRecordedGame game(2);
    TScriptedGame::PlayOn(game.flow, {FiveAces, Bank,               // 300, all five held
                                      NothingOfFive,                // a first throw: no choice
                                      AllFiveFor110, NothingOfFive, // a minus at 300
                                      OneAce, Bank, AceOfFour, NothingOfThree});
    const std::vector<TTurnRecord> expected = {
        {1, {0, 0}, {0, 0}, {Banked(300, 5)}},
        {2, {300, 0}, {0, 0}, {}},
        {1, {300, 0}, {0, 0}, {Threw(110, 5)}},
        // The bank of 10 is refused by the Starting gate: nothing changes, so no choice.
        {2, {300, 0}, {1, 0}, {Threw(10, 4), Threw(20, 3)}},
        {1, {300, 0}, {1, 0}, {}},
    };
    EXPECT_EQ(game.collector.Log().Turns, expected);
}

TEST(DecisionCollectorTest, RecordsTheWinningBankAndTakesUpARestoredGameFromItsTurn) {
    TRecordedGame game(2);
    TGameSnapshot snapshot = *game.flow.Snapshot();
    snapshot.Players[0].Totals = {880};
    snapshot.Players[1].Totals = {50};
    snapshot.Players[1].Minuses = 2;
    snapshot.CurrentPlayer = 2;
    ASSERT_TRUE(game.flow.Restore(snapshot));
    EXPECT_EQ(game.collector.Log().Turns, (std::vector<TTurnRecord>{{2, {880, 50}, {0, 2}, {}}}));
    TScriptedGame::PlayOn(game.flow, {NothingOfFive, FiveAces, Bank});
    const std::vector<TTurnRecord> expected = {
        {2, {880, 50}, {0, 2}, {}},
        // The third minus costs 50: 50 falls to 0 and the count starts again.
        {1, {880, 0}, {0, 0}, {Banked(300, 5)}},
    };
    EXPECT_EQ(game.collector.Log().Turns, expected);
    EXPECT_EQ(game.flow.Phase(), TPhase::GameWon);
}

TEST(DecisionCollectorTest, RecordsNothingInAGameOfThree) {
    TRecordedGame game(3);
    TScriptedGame::PlayOn(game.flow, {FiveAces, Bank, OneAce, AceOfFour, NothingOfThree});
    EXPECT_TRUE(game.collector.Log().Turns.empty());
}
