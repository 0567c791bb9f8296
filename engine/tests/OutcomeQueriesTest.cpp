// The pure queries of what a zero throw and a bank do to the totals must agree with the turn
// flow that actually plays them, over totals around every threshold.
#include "engine/TurnFlow.h"

#include "engine/testing/ScriptedDeal.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

void GiveTotal(TGameState& game, std::int32_t player, std::int32_t total) {
    AddScore(game, player, total - GetScore(game, player));
}

} // namespace

TEST(OutcomeQueriesTest, AfterZeroThrowMatchesWhatTheFlowDoes) {
    for (const std::int32_t total : {0, 30, 45, 50, 55, 95, 100, 120, 600, 995}) {
        for (std::int32_t minuses = 0; minuses < MinusLimit; ++minuses) {
            TGameState game;
            TTurnFlow flow(game);
            ScriptedDeal deal{2, 3, 4, 6, 2};
            flow.Start(2, TPlayerNames{});
            GiveTotal(game, 1, total);
            game.Minuses[1] = minuses;
            ASSERT_TRUE(flow.Throw());
            ASSERT_EQ(flow.CurrentPlayer(), 2) << "the throw scored nothing";
            const TAfterZeroThrow expected{CurrentTotal(game, 1), game.Minuses[1]};
            EXPECT_EQ(AfterZeroThrow(total, minuses), expected)
                << "total " << total << ", minuses " << minuses;
        }
    }
}

TEST(OutcomeQueriesTest, OvertakeCostsMatchesWhatTheFlowDoes) {
    // Pots and deals that throw exactly them.
    const std::vector<std::pair<std::int32_t, std::vector<int>>> pots = {
        {5, {5, 2, 3, 4, 6}},  {10, {1, 2, 3, 4, 6}},  {15, {1, 5, 2, 3, 4}},
        {50, {5, 5, 5, 2, 3}}, {100, {1, 1, 1, 2, 3}}, {200, {1, 1, 1, 1, 2}},
    };
    int banked = 0;
    int penalised = 0;
    for (const std::int32_t before : {0, 20, 40, 45, 50, 95, 100, 150, 300, 700}) {
        for (const auto& [pot, cards] : pots) {
            for (const std::int32_t other : {0, 30, 50, 55, 60, 100, 105, 110, 150, 250, 800}) {
                if (BankVerdict(before, pot) != SubmitOk) {
                    continue;
                }
                TGameState game;
                TTurnFlow flow(game);
                ScriptedDeal deal;
                deal.Add(cards);
                flow.Start(2, TPlayerNames{});
                GiveTotal(game, 1, before);
                GiveTotal(game, 2, other);
                ASSERT_TRUE(flow.Throw());
                ASSERT_EQ(flow.Pot(), pot);
                ASSERT_TRUE(flow.Bank());
                ASSERT_EQ(flow.CurrentPlayer(), 2);
                const bool costs = OvertakeCosts(before, before + pot, other);
                const std::int32_t expected = costs ? TotalAfterPenalty(other) : other;
                EXPECT_EQ(CurrentTotal(game, 2), expected)
                    << before << " banks " << pot << " past " << other;
                ++banked;
                penalised += costs ? 1 : 0;
            }
        }
    }
    EXPECT_GT(penalised, 5) << "the table reaches the overtake";
    EXPECT_GT(banked - penalised, 5) << "and banks that overtake nobody";
}

TEST(OutcomeQueriesTest, TotalAfterPenaltyNeverGoesBelowZero) {
    EXPECT_EQ(TotalAfterPenalty(120), 70);
    EXPECT_EQ(TotalAfterPenalty(50), 0);
    EXPECT_EQ(TotalAfterPenalty(30), 0);
}
