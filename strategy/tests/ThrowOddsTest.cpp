// The odds of a throw, as the engine scores every deal.
#include "ThrowOdds.h"

#include <gtest/gtest.h>

TEST(ThrowOddsTest, ChancesOfEachCardCountSumToOne) {
    const TThrowOdds& odds = ThrowOdds();
    EXPECT_TRUE(odds.InSteps);
    for (int free = 1; free <= 5; ++free) {
        double sum = odds.Zero[static_cast<std::size_t>(free)];
        for (const TThrowOutcome& o : odds.Scoring[static_cast<std::size_t>(free)]) {
            sum += o.Chance;
            EXPECT_GT(o.Steps, 0);
            EXPECT_GE(o.FreeAfter, 1);
            EXPECT_LE(o.FreeAfter, 5);
        }
        EXPECT_NEAR(sum, 1.0, 1e-12) << free << " free cards";
    }
}
