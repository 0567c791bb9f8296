/*
 * Deals hands of five cards and checks the points and held marks that scoring leaves on them.
 * Hands are built from plain values and their marks are read back as a string of H and dots.
 * Scoring works on the hand in place, sets first and then singles among the cards still free, and
 * the marks decide which cards the next throw deals. Some tests take their cards from a scripted
 * draw source that lasts as long as its object; the Draws tests seed the real generator instead.
 */
#include "engine/GameSyst.h"
#include "engine/testing/ScriptedDeal.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace {

// Slots count from 1 and the array from 0, hence the k - 1. Held stays as a new hand has it, which
// the cases rely on to mean free.
TCardHand FreeHand(std::array<int, 5> values) {
    TCardHand hand;
    for (int k = 1; k <= HandSize; ++k) {
        hand[k].Value = static_cast<std::uint8_t>(values[static_cast<std::size_t>(k - 1)]);
    }
    return hand;
}

std::string HeldMarks(const TCardHand& hand) {
    std::string marks;
    for (int k = 1; k <= HandSize; ++k) {
        marks += hand[k].Held != 0 ? 'H' : '.';
    }
    return marks;
}

struct ScoringCase {
    std::array<int, 5> values;
    std::int32_t points;
    const char* held;
};

class ThrowScoring : public ::testing::TestWithParam<ScoringCase> {};

} // namespace

TEST_P(ThrowScoring, ScoresSetsBeforeSinglesAndMarksScoringCards) {
    const ScoringCase& c = GetParam();
    TCardHand hand = FreeHand(c.values);
    EXPECT_EQ(ScoreThrow(hand), c.points);
    EXPECT_EQ(HeldMarks(hand), c.held);
    for (int k = 1; k <= HandSize; ++k) {
        EXPECT_EQ(hand[k].Value, c.values[static_cast<std::size_t>(k - 1)])
            << "values never change";
    }
}

// Four Aces and a Five give 2 * 100 + 5 = 205; three Fives and two Aces give 50 + 10 + 10 = 70. A
// pair makes no set, so two Fives count 5 each.
INSTANTIATE_TEST_SUITE_P(
    Hands, ThrowScoring,
    ::testing::Values(
        ScoringCase{{1, 1, 1, 1, 5}, 205, "HHHHH"}, ScoringCase{{5, 5, 5, 1, 1}, 70, "HHHHH"},
        ScoringCase{{1, 1, 1, 1, 1}, 300, "HHHHH"}, ScoringCase{{5, 5, 5, 5, 5}, 150, "HHHHH"},
        ScoringCase{{6, 6, 6, 6, 1}, 130, "HHHHH"}, ScoringCase{{2, 2, 2, 3, 4}, 20, "HHH.."},
        ScoringCase{{2, 3, 4, 6, 6}, 0, "....."}, ScoringCase{{5, 5, 2, 3, 4}, 10, "HH..."},
        ScoringCase{{3, 3, 5, 1, 6}, 15, "..HH."}, ScoringCase{{3, 4, 3, 3, 3}, 60, "H.HHH"},
        ScoringCase{{4, 4, 4, 2, 6}, 40, "HHH.."}, ScoringCase{{6, 2, 6, 2, 6}, 60, "H.H.H"}),
    [](const auto& info) {
        // GoogleTest needs a distinct name for each case, so the same five digits may not be
        // listed twice.
        std::string name = "Hand";
        for (const int value : info.param.values) {
            name += std::to_string(value);
        }
        return name;
    });

TEST(ThrowScoring, HeldCardsNeitherFormSetsNorScoreAgain) {
    TCardHand hand = FreeHand({1, 1, 1, 1, 1});
    // The two free Aces are too few for a set and score 10 each; counting the held ones as well
    // would give 300.
    hand[1].Held = hand[2].Held = hand[3].Held = 1;
    EXPECT_EQ(ScoreThrow(hand), 20);
    EXPECT_EQ(HeldMarks(hand), "HHHHH");
}

TEST(ThrowScoring, SetMarksEveryCardOfItsValueEvenHeldOnes) {
    TCardHand hand = FreeHand({5, 2, 2, 2, 5});
    hand[1].Held = 1;
    // The set leaves the free Five in slot 5 unmarked, so ScoreSingles still finds it afterwards.
    EXPECT_EQ(ScoreSets(hand), 20);
    EXPECT_EQ(HeldMarks(hand), "HHHH.");
    EXPECT_EQ(ScoreSingles(hand), 5);
}

TEST(ThrowHand, DealsOnlyFreeCardsInSlotOrder) {
    TCardHand hand = FreeHand({4, 1, 4, 5, 4});
    hand[2].Held = hand[4].Held = 1;
    // Slots 1, 3 and 5 are free and take 6, 2 and 3 in that order.
    ScriptedDeal draws{6, 2, 3};
    ThrowHand(hand);
    EXPECT_EQ(draws.Remaining(), 0u);
    EXPECT_EQ(hand, [] {
        TCardHand expected = FreeHand({6, 1, 2, 5, 3});
        expected[2].Held = expected[4].Held = 1;
        return expected;
    }());
}

TEST(ThrowHand, AllHeldDealsAllFiveAfreshAndFreesThem) {
    TCardHand hand = FreeHand({1, 1, 1, 5, 5});
    for (int k = 1; k <= HandSize; ++k) {
        hand[k].Held = 1;
    }
    ScriptedDeal draws{2, 3, 4, 6, 1};
    ThrowHand(hand);
    EXPECT_EQ(hand, FreeHand({2, 3, 4, 6, 1}));
    EXPECT_EQ(ScoreThrow(hand), 10);
    EXPECT_EQ(HeldMarks(hand), "....H");
}

TEST(ThrowHand, ClearHeldKeepsValues) {
    TCardHand hand = FreeHand({1, 2, 3, 4, 5});
    hand[1].Held = hand[5].Held = 1;
    ClearHeld(hand);
    EXPECT_EQ(hand, FreeHand({1, 2, 3, 4, 5}));
}

TEST(Draws, SeedRepeatsSequenceAndValuesAreUniform) {
    auto deal = [](std::uint64_t seed, int cards) {
        SeedRandom(seed);
        std::vector<int> values;
        TCardHand hand;
        while (static_cast<int>(values.size()) < cards) {
            ThrowHand(hand);
            for (int k = 1; k <= HandSize; ++k) {
                values.push_back(hand[k].Value);
            }
        }
        return values;
    };
    const std::vector<int> first = deal(42, 60000);
    EXPECT_EQ(first, deal(42, 60000));
    EXPECT_NE(first, deal(43, 60000));

    std::array<int, 7> counts{};
    for (const int v : first) {
        ASSERT_GE(v, 1);
        ASSERT_LE(v, 6);
        ++counts[static_cast<std::size_t>(v)];
    }
    for (int v = 1; v <= 6; ++v) {
        // Each value is expected 60000 / 6 = 10000 times with a standard deviation of about 91, so
        // 500 leaves wide room.
        EXPECT_NEAR(counts[static_cast<std::size_t>(v)], 10000, 500) << "value " << v;
    }
}

TEST(Draws, EveryRunStartsFromFreshEntropy) {
    auto firstHands = [] {
        Randomize();
        std::vector<int> values;
        TCardHand hand;
        for (int i = 0; i < 8; ++i) {
            ThrowHand(hand);
            for (int k = 1; k <= HandSize; ++k) {
                values.push_back(hand[k].Value);
            }
        }
        return values;
    };
    // 40 cards alike by chance has a probability of 6^-40.
    EXPECT_NE(firstHands(), firstHands());
}
