// The pure queries of what a zero throw and a bank do to the totals must agree with the turn
// flow that actually plays them, over totals around every threshold.
#include "engine/TurnFlow.h"

#include "engine/testing/RuleSets.h"
#include "engine/testing/ScriptedDeal.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

void GiveTotal(TGameState& game, std::int32_t player, std::int32_t total) {
    // AddScore takes a change, so the distance from the present total is passed.
    AddScore(game, player, total - GetScore(game, player));
}

// Totals on either side of every number of the rules: the entry score, each band's edges and
// the Final gate's exception.
std::vector<std::int32_t> TotalsAroundTheRules(const TRules& rules) {
    std::vector<std::int32_t> totals = {0};
    // Candidates below zero or at the win and beyond are dropped, since no player in a running
    // game stands there.
    const auto around = [&](std::int32_t at) {
        for (const std::int32_t total : {at - PointStep, at, at + PointStep}) {
            if (total >= 0 && total < rules.WinningTotal) {
                totals.push_back(total);
            }
        }
    };
    around(rules.EntryScore);
    for (const TGate gate : {TGate::Second, TGate::MidWay, TGate::Final}) {
        around(rules.Band(gate).Low);
        // High is the last total inside the band, so the next one is the first outside: 299 + 1 =
        // 300 for the designed Second gate. Neighbouring edges may put a total in the list twice,
        // which merely repeats a case.
        around(rules.Band(gate).High + 1);
    }
    around(rules.FinalGateException);
    around(rules.WinningTotal - PointStep);
    return totals;
}

} // namespace

// The parameter pairs a name for the test output with the rule set to play under.
class OutcomeQueriesTest : public ::testing::TestWithParam<std::pair<std::string, TRules>> {};

TEST_P(OutcomeQueriesTest, AfterZeroThrowMatchesWhatTheFlowDoes) {
    const TRules& rules = GetParam().second;
    for (const std::int32_t total : TotalsAroundTheRules(rules)) {
        for (std::int32_t minuses = 0; minuses < rules.MinusStates(); ++minuses) {
            // A new game for each case keeps one throw's penalty out of the next.
            TGameState game;
            TTurnFlow flow(game);
            ScriptedDeal deal{2, 3, 4, 6, 2};
            flow.Start(2, TPlayerNames{}, {}, rules);
            GiveTotal(game, 1, total);
            // Has to follow GiveTotal, as positive points clear the minuses.
            game.Minuses[1] = minuses;
            ASSERT_TRUE(flow.Throw());
            // The turn passing to player 2 proves that the scripted cards scored nothing, so the
            // values read next are those after a zero throw.
            ASSERT_EQ(flow.CurrentPlayer(), 2) << "the throw scored nothing";
            const TAfterZeroThrow expected{CurrentTotal(game, 1), game.Minuses[1]};
            EXPECT_EQ(AfterZeroThrow(rules, total, minuses), expected)
                << "total " << total << ", minuses " << minuses;
        }
    }
}

TEST_P(OutcomeQueriesTest, OvertakeCostsMatchesWhatTheFlowDoes) {
    const TRules& rules = GetParam().second;
    // Pots and deals that throw exactly them.
    const std::vector<std::pair<std::int32_t, std::vector<int>>> pots = {
        {5, {5, 2, 3, 4, 6}},  {10, {1, 2, 3, 4, 6}},  {15, {1, 5, 2, 3, 4}},
        {50, {5, 5, 5, 2, 3}}, {100, {1, 1, 1, 2, 3}}, {200, {1, 1, 1, 1, 2}},
    };
    int banked = 0;
    int penalised = 0;
    const std::vector<std::int32_t> totals = TotalsAroundTheRules(rules);
    for (const std::int32_t before : totals) {
        for (const auto& [pot, cards] : pots) {
            for (const std::int32_t other : totals) {
                // Refused pots would leave the totals alone, and a winning one would end the game,
                // so the turn would not pass to player 2 as checked below.
                if (BankVerdict(rules, before, pot) != SubmitOk) {
                    continue;
                }
                TGameState game;
                TTurnFlow flow(game);
                ScriptedDeal deal;
                deal.Add(cards);
                flow.Start(2, TPlayerNames{}, {}, rules);
                GiveTotal(game, 1, before);
                GiveTotal(game, 2, other);
                ASSERT_TRUE(flow.Throw());
                ASSERT_EQ(flow.Pot(), pot);
                ASSERT_TRUE(flow.Bank());
                ASSERT_EQ(flow.CurrentPlayer(), 2);
                // Under the designed rules a bank from 300 to 350 passes a player at 305, who must
                // then stand at 255.
                const bool costs = OvertakeCosts(rules, before, before + pot, other);
                const std::int32_t expected =
                    costs ? TotalAfterPenalty(other, rules.OvertakePenalty) : other;
                EXPECT_EQ(CurrentTotal(game, 2), expected)
                    << before << " banks " << pot << " past " << other;
                ++banked;
                penalised += costs ? 1 : 0;
            }
        }
    }
    // Guards against a table that passes because its loops compared too little: both kinds of bank
    // must occur more than five times where overtaking costs.
    if (rules.OvertakingCosts) {
        EXPECT_GT(penalised, 5) << "the table reaches the overtake";
    } else {
        EXPECT_EQ(penalised, 0) << "overtaking costs nothing under these rules";
    }
    EXPECT_GT(banked - penalised, 5) << "and banks that overtake nobody";
}

INSTANTIATE_TEST_SUITE_P(EveryRuleSet, OutcomeQueriesTest, ::testing::ValuesIn(TestRuleSets()),
                         [](const auto& info) { return info.param.first; });

// The floor matters when the penalty exceeds the total: 30 less 50 gives 0, not -20.
TEST(PenaltyTest, TotalAfterPenaltyNeverGoesBelowZero) {
    EXPECT_EQ(TotalAfterPenalty(120, 50), 70);
    EXPECT_EQ(TotalAfterPenalty(50, 50), 0);
    EXPECT_EQ(TotalAfterPenalty(30, 50), 0);
    EXPECT_EQ(TotalAfterPenalty(130, 75), 55);
}
