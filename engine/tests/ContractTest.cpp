// The engine's promises at its edges: arguments out of range change nothing, no sum overflows,
// a failing draw leaves the hand alone, and a penalty lands on the repaired total.
#include "engine/GameSyst.h"

#include "engine/testing/RuleSets.h"

#include <gtest/gtest.h>

#include <climits>
#include <stdexcept>

namespace {

// A total of 0 is given no AddScore call, so that player's ledger stays as NewGame made it and a
// later entry is the first.
TGameState TwoPlayersAt(std::int32_t first, std::int32_t second) {
    TGameState game;
    NewGame(game, 2, TPlayerNames{});
    if (first != 0) {
        AddScore(game, 1, first);
    }
    if (second != 0) {
        AddScore(game, 2, second);
    }
    return game;
}

// `values` fill the slots from 1 upwards, while `held` lists slot numbers, not card values.
TCardHand Hand(std::initializer_list<int> values, std::initializer_list<int> held = {}) {
    TCardHand hand;
    int k = 1;
    for (const int v : values) {
        hand[k++].Value = static_cast<std::uint8_t>(v);
    }
    for (const int h : held) {
        hand[h].Held = 1;
    }
    return hand;
}

} // namespace

TEST(Contract, PenaltyOnAnUnrepairedNegativeTotalLandsOnTheRepairedTotal) {
    for (const auto& [name, rules] : TestRuleSets()) {
        TGameState game;
        NewGame(game, 2, TPlayerNames{}, rules);
        const std::int32_t penalty = rules.MinusPenalty;
        // The first penalty takes the total from 0 to below it. The second call must first repair
        // that entry to 0 and then record its own: with a penalty of 75 the ledger reads 0, -75
        // and not -75, -150. GetScore still reports 0 for the negative last entry.
        SubmitScore(game, -penalty, 2);
        SubmitScore(game, -penalty, 2);
        EXPECT_EQ(game.ScoreCount[2], 2) << name;
        EXPECT_EQ(game.Scores[2].At(1), 0) << name;
        EXPECT_EQ(game.Scores[2].At(2), -penalty) << name;
        EXPECT_EQ(GetScore(game, 2), 0) << name;
    }
}

TEST(Contract, RefusedArgumentsChangeNothing) {
    const TGameState before = TwoPlayersAt(300, 120);

    // The whole state is compared afterwards, so NewGame has to check the count before it clears
    // anything.
    for (const int count : {0, 1, 5, 255}) {
        TGameState game = before;
        EXPECT_FALSE(NewGame(game, static_cast<std::uint8_t>(count), TPlayerNames{})) << count;
        EXPECT_EQ(game, before) << "count " << count;
    }
    for (const std::int32_t player : {0, -1, 5, INT_MIN, INT_MAX}) {
        TGameState game = before;
        EXPECT_EQ(GetScore(game, player), 0) << player;
        EXPECT_EQ(CurrentTotal(game, player), 0) << player;
        AddScore(game, player, 100);
        // A bank, zero points and a penalty get the same verdict, so a bad seat number is reported
        // whatever the points would have meant.
        EXPECT_EQ(SubmitScore(game, 100, player), SubmitBadPlayer) << player;
        EXPECT_EQ(SubmitScore(game, 0, player), SubmitBadPlayer) << player;
        EXPECT_EQ(SubmitScore(game, -game.Rules.MinusPenalty, player), SubmitBadPlayer) << player;
        EXPECT_EQ(game, before) << "player " << player;
    }
    TGameState noGame;
    NextPlayer(noGame);
    EXPECT_EQ(noGame, TGameState{}) << "no game: the turn does not move";
    // The count is set by hand past the seats a game can have, so ResetGame may not trust it as a
    // loop bound.
    noGame.NumPlayers = 9;
    ResetGame(noGame); // a damaged count clears what it can and no more
    EXPECT_EQ(noGame.NumPlayers, 9);
}

TEST(Contract, NoSumOverflowsForAnyThirtyTwoBitArgument) {
    TGameState game = TwoPlayersAt(10, 0);
    // 10 + INT_MAX does not fit in 32 bits, so the sum has to be made wider or limited before it
    // is stored.
    EXPECT_EQ(SubmitScore(game, INT_MAX, 1), SubmitWin) << "any new total of 1000 or more wins";
    EXPECT_EQ(GetScore(game, 1), PointsLimit) << "totals are kept within the points limit";
    AddScore(game, 1, INT_MAX);
    EXPECT_EQ(GetScore(game, 1), PointsLimit);
    AddScore(game, 2, INT_MIN);
    // The ledger entry itself goes down to the negative limit; GetScore is what turns it into 0.
    EXPECT_EQ(game.Scores[2].At(1), -PointsLimit);
    EXPECT_EQ(GetScore(game, 2), 0);

    for (const auto& [name, rules] : TestRuleSets()) {
        for (const std::int32_t total :
             {INT_MIN, -PointsLimit, 0, 250, 900, PointsLimit, INT_MAX}) {
            for (const std::int32_t pot : {INT_MIN, -1, 5, 45, PointsLimit, INT_MAX}) {
                const TSubmitResult verdict = BankVerdict(rules, total, pot);
                // The expected sum is made in 64 bits, because INT_MAX + INT_MAX or INT_MIN +
                // INT_MIN would overflow the type under test.
                const std::int64_t next = static_cast<std::int64_t>(total) + pot;
                EXPECT_EQ(verdict == SubmitWin, next >= rules.WinningTotal)
                    << name << ": " << total << " + " << pot;
                const std::int32_t more = PointsShortOfBank(rules, total, pot);
                EXPECT_GE(more, 0);
                EXPECT_LE(more, PointsLimit);
            }
        }
    }
    // Player 1 already stands at the limit, so adding INT_MAX passes the 32-bit range, and a sum
    // that wrapped would turn the first answer round.
    TGameState overtaking = TwoPlayersAt(PointsLimit, 600);
    EXPECT_TRUE(Outscores(overtaking, 1, 2, INT_MAX));
    EXPECT_FALSE(Outscores(overtaking, 1, 2, INT_MIN + 1));
    EXPECT_EQ(MorePointsNeeded(overtaking, 2, INT_MAX), 0);
}

TEST(Contract, AFailingDrawLeavesTheHandUnchanged) {
    const TCardHand start = Hand({1, 2, 3, 4, 6}, {1});
    // A draw source returns 0 to 5, one less than the card value, so -1 and 6 lie just outside the
    // range.
    for (const int bad : {-1, 6, 7, INT_MIN, INT_MAX}) {
        TCardHand hand = start;
        int draws = 0;
        // The bad value comes after good ones, so half a deal would show.
        EXPECT_FALSE(ThrowHand(hand, [&] { return ++draws < 3 ? 2 : bad; })) << bad;
        EXPECT_EQ(hand, start) << "draw " << bad;
    }
    TCardHand hand = start;
    int draws = 0;
    // The first draw succeeds and the second throws. ThrowHand must therefore collect its cards
    // apart from the hand and store them once every draw has worked.
    const TDrawSource failing = [&]() -> int {
        if (++draws == 2) {
            throw std::runtime_error("no more cards");
        }
        return 3;
    };
    EXPECT_THROW(ThrowHand(hand, failing), std::runtime_error);
    EXPECT_EQ(hand, start);
}

TEST(Contract, CardsOutsideAceToSixNeverScore) {
    // 0 and 7 lie on either side of the valid values and 255 is the largest byte, so scoring may
    // not use a value as an index before checking it.
    TCardHand hand = Hand({0, 7, 0, 7, 255});
    EXPECT_EQ(ScoreThrow(hand), 0);
    for (int k = 1; k <= HandSize; ++k) {
        EXPECT_EQ(hand[k].Held, 0);
    }
}

class RuleQueries : public ::testing::TestWithParam<std::pair<std::string, TRules>> {};

TEST_P(RuleQueries, BankVerdictAgreesWithSubmitScoreEverywhere) {
    const TRules& rules = GetParam().second;
    for (std::int32_t total = 0; total < rules.WinningTotal; total += PointStep) {
        for (std::int32_t pot = PointStep; pot <= rules.WinningTotal + 100; pot += PointStep) {
            // SubmitScore changes the ledger, so each pair of total and pot needs a new game;
            // BankVerdict answers from the rules and numbers alone.
            TGameState game;
            NewGame(game, 2, TPlayerNames{}, rules);
            AddScore(game, 1, total);
            const TSubmitResult verdict = BankVerdict(rules, total, pot);
            ASSERT_EQ(SubmitScore(game, pot, 1), verdict) << total << " + " << pot;
        }
    }
}

TEST_P(RuleQueries, PointsShortOfBankIsTheFirstAcceptedTopUp) {
    const TRules& rules = GetParam().second;
    const auto banks = [&rules](std::int32_t total, std::int32_t pot) {
        return BankAccepted(BankVerdict(rules, total, pot));
    };
    for (std::int32_t total = 0; total < rules.WinningTotal; total += PointStep) {
        for (std::int32_t pot = PointStep; pot <= rules.WinningTotal; pot += PointStep) {
            // Finds the answer the slow way, one point at a time, so that gates and exceptions
            // need no second formula here. A pot that is accepted as it stands gives 0.
            std::int32_t more = 0;
            while (!banks(total, pot + more)) {
                ++more;
            }
            ASSERT_EQ(PointsShortOfBank(rules, total, pot), more) << total << " + " << pot;
        }
    }
}

// The key of a rule set becomes part of the test name, so keys must be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(EveryRuleSet, RuleQueries, ::testing::ValuesIn(TestRuleSets()),
                         [](const auto& info) { return info.param.first; });

TEST(CardQueries, SetAndSinglePoints) {
    // A set of three is worth its base and each further card adds the base again: four Threes give
    // 60, five give 90.
    const std::int32_t bases[] = {100, 20, 30, 40, 50, 60};
    for (int value = 1; value <= 6; ++value) {
        const std::int32_t base = bases[value - 1];
        EXPECT_EQ(SetPoints(value, 2), 0);
        EXPECT_EQ(SetPoints(value, 3), base);
        EXPECT_EQ(SetPoints(value, 4), 2 * base);
        EXPECT_EQ(SetPoints(value, 5), 3 * base);
    }
    EXPECT_EQ(SetPoints(0, 3), 0);
    EXPECT_EQ(SetPoints(7, 5), 0);
    EXPECT_EQ((std::vector<std::int32_t>{SinglePoints(1), SinglePoints(2), SinglePoints(5),
                                         SinglePoints(6)}),
              (std::vector<std::int32_t>{10, 0, 5, 0}));
}
