// Good's plan against an expectimax over the real turn flow, near the end of a game where the
// gates matter and the pots are few enough to search.
#include "strategy/GoodPlan.h"

#include "strategy/TurnSolver.h"
#include "strategy/tests/BruteForce.h"

#include <gtest/gtest.h>

class GoodPlanTest : public ::testing::TestWithParam<std::int32_t> {};

TEST_P(GoodPlanTest, MatchesExpectimaxOverTheFlow) {
    const std::int32_t total = GetParam();
    TGameState game;
    TTurnFlow flow(game);
    flow.SetRecording(false);
    flow.Start(2, TPlayerNames{});
    AddScore(game, 1, total);

    // A turn ends with the points banked, counted up to the win; a zero throw banks nothing.
    TBruteForce search([total](const TTurnFlow& after) {
        const std::int32_t gained = after.Phase() == TPhase::GameWon
                                        ? TRules::Designed().WinningTotal - total
                                        : CurrentTotal(after.Game(), 1) - total;
        return static_cast<double>(gained);
    });
    const double expected = search.ThrowValue(flow);
    EXPECT_NEAR(GoodExpectedPoints(TRules::Designed(), total), expected, 1e-9);

    int compared = 0;
    for (const auto& [key, throwing] : search.Throws()) {
        const auto [pot, free] = key;
        if (pot == 0 || BankVerdict(TRules::Designed(), total, pot) == SubmitWin) {
            continue;
        }
        const bool accepted = BankVerdict(TRules::Designed(), total, pot) == SubmitOk;
        if (accepted && std::abs(pot - throwing) < 1e-9) {
            continue; // a tie: either choice is right
        }
        EXPECT_EQ(GoodBanks(TRules::Designed(), total, pot, free), accepted && pot > throwing)
            << "total " << total << ", pot " << pot << ", " << free << " free";
        ++compared;
    }
    EXPECT_GT(compared, 10);
}

// The Final gate (banks only to 940 or the win), a total where 940 is out of reach, and free
// scoring just below the gate.
INSTANTIATE_TEST_SUITE_P(NearTheEnd, GoodPlanTest, ::testing::Values(900, 915, 960, 870),
                         [](const auto& info) { return "Total" + std::to_string(info.param); });

TEST(GoodPlanRulesTest, NeverBanksWhatTheGatesRefuseAndAlwaysTakesAWin) {
    for (std::int32_t total = 0; total < TRules::Designed().WinningTotal; total += 5) {
        for (std::int32_t pot = 5; pot <= 1200; pot += 5) {
            for (int free = 1; free <= 5; ++free) {
                const TSubmitResult verdict = BankVerdict(TRules::Designed(), total, pot);
                if (verdict == SubmitWin) {
                    ASSERT_TRUE(GoodBanks(TRules::Designed(), total, pot, free));
                } else if (verdict != SubmitOk) {
                    ASSERT_FALSE(GoodBanks(TRules::Designed(), total, pot, free))
                        << total << " " << pot;
                }
            }
        }
    }
}
