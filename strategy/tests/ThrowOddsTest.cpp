// The odds of a throw, as the engine scores every deal.
#include "strategy/ThrowOdds.h"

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

TEST(ThrowOddsTest, SmallThrowsHaveTheOddsCountedByHand) {
    const TThrowOdds& odds = ThrowOdds();
    // One card: an Ace (10) or a Five (5) scores, and then all five are dealt again.
    EXPECT_DOUBLE_EQ(odds.Zero[1], 4.0 / 6.0);
    ASSERT_EQ(odds.Scoring[1].size(), 2u);
    for (const TThrowOutcome& o : odds.Scoring[1]) {
        EXPECT_EQ(o.FreeAfter, 5);
        EXPECT_DOUBLE_EQ(o.Chance, 1.0 / 6.0);
    }
    // Two cards: nothing in 16 of 36 deals; two Aces (20 points) in 1 of 36.
    EXPECT_DOUBLE_EQ(odds.Zero[2], 16.0 / 36.0);
    bool twoAces = false;
    for (const TThrowOutcome& o : odds.Scoring[2]) {
        if (o.Steps == 4) {
            twoAces = true;
            EXPECT_EQ(o.FreeAfter, 5);
            EXPECT_DOUBLE_EQ(o.Chance, 1.0 / 36.0);
        }
    }
    EXPECT_TRUE(twoAces);
    // Three cards: three Aces score a set of 100 (1 deal in 216) and free all five.
    bool set = false;
    for (const TThrowOutcome& o : odds.Scoring[3]) {
        if (o.Steps == 20) {
            set = true;
            EXPECT_DOUBLE_EQ(o.Chance, 1.0 / 216.0);
        }
    }
    EXPECT_TRUE(set);
}
