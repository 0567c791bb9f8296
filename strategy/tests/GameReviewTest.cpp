// The review of a game's choices against values worked out by hand from the shipped table: the
// chance at a turn start is the table's value, a throw from a winning pot gives up what a zero
// throw would hand the other player, a bank the Expert makes costs nothing and leaves the next
// turn's start as its worth, and each player's account lists the costliest choices first.
#include "strategy/GameReview.h"

#include "engine/TurnFlow.h"
#include "stats/DecisionCollector.h"
#include "strategy/SelfPlay.h"
#include "strategy/tests/ShippedTable.h"

#include <gtest/gtest.h>

namespace {

// The table keeps each value to 1/65535; the review adds no error of its own.
constexpr double Exact = 1e-12;

// The chance that a throw of one, two or three free cards scores nothing: no Ace, no Five and,
// for three cards, not three of a kind of 2, 3, 4 or 6.
constexpr double ZeroOfOne = 4.0 / 6.0;
constexpr double ZeroOfTwo = 16.0 / 36.0;
constexpr double ZeroOfThree = (64.0 - 4.0) / 216.0;

TTurnRecord Turn(std::int32_t player, std::array<std::int32_t, 2> totals,
                 std::array<std::int32_t, 2> minuses, std::vector<TChoiceRecord> choices = {}) {
    return TTurnRecord{player, totals, minuses, std::move(choices)};
}

TChoiceRecord Threw(std::int32_t pot, std::int32_t free) {
    return TChoiceRecord{pot, free, TChoiceMade::ThrowCards};
}

TChoiceRecord Banked(std::int32_t pot, std::int32_t free) {
    return TChoiceRecord{pot, free, TChoiceMade::AddPoints};
}

// A whole game between two strengths, dealt from `seed`, its choices recorded from the flow.
TDecisionLog PlayRecorded(TPlayedBy first, TPlayedBy second, const TExpertTable* table,
                          std::uint64_t seed) {
    TCardRandom random(seed);
    TTurnFlow flow;
    TDecisionCollector collector;
    flow.AddObserver(collector);
    flow.SetDrawSource([&random] { return random.Card(); });
    flow.Start(2, TPlayerNames{});
    const std::unique_ptr<IStrategy> seats[] = {MakeStrategy(first, table, seed),
                                                MakeStrategy(second, table, seed + 1)};
    while (flow.Phase() != TPhase::GameWon) {
        if (seats[flow.CurrentPlayer() - 1]->Decide(flow) == TDecision::Bank) {
            EXPECT_TRUE(flow.Bank());
        } else {
            EXPECT_TRUE(flow.Throw());
        }
    }
    flow.RemoveObserver(collector);
    return collector.Log();
}

class GameReviewTest : public ::testing::Test {
protected:
    void SetUp() override {
        table_ = ShippedTable();
        ASSERT_NE(table_, nullptr);
    }
    TGameReview Review(const TDecisionLog& log) const {
        const std::optional<TGameReview> review = ReviewGame(log, *table_);
        EXPECT_TRUE(review.has_value());
        return review.value_or(TGameReview{});
    }
    // The other player's chance at the start of their turn at 850 after a zero throw of player 1
    // at 900 without minuses (one minus counted): jorvalen-solve --query 850 900 0 1 prints
    // 0.500999.
    double AfterZeroAt900() const { return table_->WinChance(850, 900, 0, 1); }

    const TExpertTable* table_ = nullptr;
};

} // namespace

TEST_F(GameReviewTest, ATurnStartIsTheTablesValueForEitherSeat) {
    // jorvalen-solve --query 0 0 0 0 prints 0.509010, and --query 900 0 0 0 prints 0.997024.
    const TGameReview review = Review({{Turn(1, {0, 0}, {0, 0}), Turn(2, {0, 900}, {0, 0})}});
    ASSERT_EQ(review.Points.size(), 2U);
    EXPECT_NEAR(review.Points[0].FirstSeatChance, 0.509010, 1e-6);
    EXPECT_NEAR(review.Points[1].FirstSeatChance, 1.0 - 0.997024, 1e-6);
    EXPECT_EQ(review.Points[1].Turn, 1U);
    EXPECT_EQ(review.Points[1].Choice, -1);
    EXPECT_TRUE(review.Choices.empty());
}

TEST_F(GameReviewTest, ThrowingFromAWinningPotGivesUpWhatAZeroThrowHandsOver) {
    // At 900 a pot of 100 wins; a throw of one card wins anyway unless it scores nothing, which
    // hands the other player the move at 850 against 900 with a minus.
    const TGameReview review = Review({{Turn(1, {900, 850}, {0, 0}, {Threw(100, 1)})}});
    ASSERT_EQ(review.Choices.size(), 1U);
    const TReviewedChoice& blunder = review.Choices[0];
    EXPECT_EQ(blunder.Worth.Advice, TDecision::Bank);
    EXPECT_NEAR(*blunder.Worth.Bank, 1.0, Exact);
    EXPECT_NEAR(blunder.Worth.Throw, 1.0 - ZeroOfOne * AfterZeroAt900(), Exact);
    EXPECT_NEAR(blunder.Cost, ZeroOfOne * AfterZeroAt900(), Exact);
    EXPECT_NEAR(blunder.Cost, ZeroOfOne * 0.500999, 1e-6);
    // The chart stands at the better choice's worth: the win in hand.
    ASSERT_EQ(review.Points.size(), 2U);
    EXPECT_EQ(blunder.Point, 1U);
    EXPECT_NEAR(review.Points[1].FirstSeatChance, 1.0, Exact);
    EXPECT_NEAR(review.Players[0].Lost, blunder.Cost, Exact);
    EXPECT_EQ(review.Players[1].Choices, 0);
}

TEST_F(GameReviewTest, AThrowWhenTheGatesRefuseThePotCostsNothing) {
    // 40 is short of the Starting gate: throwing is the only choice.
    const TGameReview review = Review({{Turn(2, {0, 0}, {0, 0}, {Threw(40, 3)})}});
    ASSERT_EQ(review.Choices.size(), 1U);
    EXPECT_FALSE(review.Choices[0].Worth.Bank.has_value());
    EXPECT_EQ(review.Choices[0].Worth.Advice, TDecision::Throw);
    EXPECT_EQ(review.Choices[0].Cost, 0.0);
    EXPECT_NEAR(review.Points[1].FirstSeatChance, 1.0 - review.Choices[0].Worth.Throw, Exact);
    EXPECT_EQ(review.Players[1].Choices, 1);
    EXPECT_EQ(review.Players[1].Lost, 0.0);
    EXPECT_TRUE(review.Players[1].Costliest.empty());
}

TEST_F(GameReviewTest, ABankTheExpertMakesCostsNothingAndIsWorthTheNextTurnsStart) {
    // 300 (one minus) banks 100 past 320 (two minuses): the other falls to 270, and the banker's
    // minus is cleared; the other then moves at 270 against 400.
    const double afterBank = 1.0 - table_->WinChance(270, 400, 2, 0);
    const TGameReview review =
        Review({{Turn(1, {300, 320}, {1, 2}, {Banked(100, 1)}), Turn(2, {400, 270}, {0, 2})}});
    ASSERT_EQ(review.Choices.size(), 1U);
    const TReviewedChoice& bank = review.Choices[0];
    EXPECT_EQ(bank.Worth.Advice, TDecision::Bank);
    EXPECT_NEAR(*bank.Worth.Bank, afterBank, Exact);
    EXPECT_EQ(bank.Cost, 0.0);
    ASSERT_EQ(review.Points.size(), 3U);
    EXPECT_NEAR(review.Points[1].FirstSeatChance, afterBank, Exact);
    EXPECT_NEAR(review.Points[2].FirstSeatChance, afterBank, Exact);
    EXPECT_EQ(bank.Total, 300);
    EXPECT_EQ(bank.OtherTotal, 320);
    EXPECT_EQ(bank.Minuses, 1);
    EXPECT_EQ(bank.OtherMinuses, 2);
}

TEST_F(GameReviewTest, AnAccountListsTheFiveCostliestChoicesFirstAndAveragesOverAll) {
    // Throws from a winning pot with one, two and three free cards give up the zero throw's
    // chance of each; a bank of the win gives up nothing.
    const double handOver = AfterZeroAt900();
    std::vector<TChoiceRecord> choices = {Threw(100, 3), Threw(100, 1), Threw(100, 2)};
    for (int k = 0; k < 4; ++k) {
        choices.push_back(Threw(100, 3));
    }
    choices.push_back(Banked(100, 3));
    const TGameReview review = Review({{Turn(1, {900, 850}, {0, 0}, choices)}});
    const TPlayerReview& first = review.Players[0];
    ASSERT_EQ(first.Choices, 8);
    const double lost = (5 * ZeroOfThree + ZeroOfOne + ZeroOfTwo) * handOver;
    EXPECT_NEAR(first.Lost, lost, Exact);
    EXPECT_NEAR(first.LostPerChoice, lost / 8, Exact);
    ASSERT_EQ(first.Costliest.size(), CostliestListed);
    EXPECT_EQ(first.Costliest[0].FreeCards, 1);
    EXPECT_EQ(first.Costliest[1].FreeCards, 2);
    // Equal costs in the order of the game.
    const std::vector<int> order = {first.Costliest[2].Choice, first.Costliest[3].Choice,
                                    first.Costliest[4].Choice};
    EXPECT_EQ(order, (std::vector<int>{0, 3, 4}));
    EXPECT_NEAR(first.Costliest[4].Cost, ZeroOfThree * handOver, Exact);
}

TEST_F(GameReviewTest, RefusesSituationsOffTheTable) {
    const std::vector<TDecisionLog> bad = {
        {{Turn(3, {0, 0}, {0, 0})}},
        {{Turn(1, {1000, 0}, {0, 0})}},
        {{Turn(1, {0, 7}, {0, 0})}},
        {{Turn(1, {100, 0}, {3, 0})}},
        {{Turn(1, {100, 0}, {0, 0}, {Threw(15, 4)})}}, // no turn leaves 15 on one held card
        {{Turn(1, {100, 0}, {0, 0}, {Threw(50, 6)})}},
        {{Turn(1, {0, 0}, {0, 0}, {Banked(40, 3)})}}, // the gates refuse 40 from 0
    };
    for (const TDecisionLog& log : bad) {
        EXPECT_FALSE(ReviewGame(log, *table_).has_value())
            << "player " << log.Turns[0].Player << " at " << log.Turns[0].Totals[0];
    }
}

TEST_F(GameReviewTest, TheExpertGivesUpNothingAndGoodGivesUpWhereItPlaysForPoints) {
    double goodLost = 0;
    for (std::uint64_t seed = 1; seed <= 4; ++seed) {
        const TDecisionLog log =
            PlayRecorded(TPlayedBy::ComputerExpert, TPlayedBy::ComputerGood, table_, seed);
        const TGameReview review = Review(log);
        EXPECT_EQ(review.Players[0].Lost, 0.0) << "seed " << seed;
        EXPECT_GT(review.Players[0].Choices, 0);
        goodLost += review.Players[1].Lost;
        // The game ends in a win: the winning bank's point stands at 1 for its player.
        const double last = review.Points.back().FirstSeatChance;
        EXPECT_TRUE(last == 1.0 || last == 0.0) << last;
        EXPECT_EQ(review.Points.size(), log.Turns.size() + review.Choices.size());
    }
    EXPECT_GT(goodLost, 0.0);
}
