// The hint: the odds of the next throw against every deal thrown through the flow, the bank
// verdict, and the advice against the Expert's table and Good's plan.
#include "strategy/Hint.h"
#include "strategy/tests/BruteForce.h"

#include "engine/TurnFlow.h"
#include "strategy/GoodPlan.h"
#include "strategy/Strategy.h"
#include "strategy/tests/ShippedTable.h"

#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <memory>

namespace {

// A two- or more-player game at the given totals and minus counts, player 1 to move.
struct TPosition {
    // One entry per player, player 1 first; the length also sets how many players the flow is
    // started with.
    std::vector<std::int32_t> Totals;
    // Must be as long as Totals, since both lists are walked with the same index.
    std::vector<std::int32_t> Minuses;
    /// Cards of throws made in the turn so far (one per free card each).
    std::vector<std::vector<int>> Throws;
};

// GoogleTest finds this by argument-dependent lookup and prints a failing case in words, such as
// "500 (1) against 450 (2)", with the minus count in brackets.
void PrintTo(const TPosition& p, std::ostream* out) {
    for (std::size_t k = 0; k < p.Totals.size(); ++k) {
        *out << (k == 0 ? "" : " against ") << p.Totals[k] << " (" << p.Minuses[k] << ")";
    }
    for (const auto& cards : p.Throws) {
        *out << ", thrown";
        for (const int card : cards) {
            *out << ' ' << card;
        }
    }
}

// Puts a real flow into a listed position by setting totals and minuses directly and then playing
// the listed throws with fixed cards. The pot and the free cards therefore come from the engine's
// own scoring and are not set by hand.
class TPlayedPosition {
public:
    explicit TPlayedPosition(const TPosition& position) : flow_(game_) {
        flow_.SetRecording(false);
        flow_.Start(static_cast<std::uint8_t>(position.Totals.size()), TPlayerNames{});
        for (std::size_t k = 0; k < position.Totals.size(); ++k) {
            // The lists count from 0 and the game's players from 1.
            const int p = static_cast<int>(k) + 1;
            // A total of 0 adds no score at all, so that player stays as Start left them.
            if (position.Totals[k] != 0) {
                AddScore(game_, p, position.Totals[k]);
            }
            game_.Minuses[p] = position.Minuses[k];
        }
        // Shared between this constructor and the draw source: the loop below refills the same
        // deque the lambda reads, and the lambda's copy of the pointer keeps it alive after the
        // constructor returns.
        auto cards = std::make_shared<std::deque<int>>();
        flow_.SetDrawSource([cards] {
            // Cards are listed as 1 to 6 but the draw source answers 0 to 5, so an Ace is drawn as
            // 0.
            const int card = cards->front() - 1;
            cards->pop_front();
            return card;
        });
        for (const auto& thrown : position.Throws) {
            // Each list needs a card for every free card, or the draw source would read from an
            // empty deque. After {1, 1, 1, 2, 3} two cards are free, so the next list, {5, 6}, has
            // two.
            cards->assign(thrown.begin(), thrown.end());
            EXPECT_TRUE(flow_.Throw());
        }
        // A throw that scores nothing passes the turn, so player 1 still being to move shows that
        // the whole position was reached.
        EXPECT_EQ(flow_.CurrentPlayer(), 1) << "every listed throw scores";
    }
    const TTurnFlow& Flow() const { return flow_; }

private:
    // Declared before flow_ because members are built in this order and the flow is constructed on
    // this game.
    TGameState game_;
    TTurnFlow flow_;
};

// Every deal of the free cards thrown on a copy of the flow: the share that scores nothing and
// the points on average.
TThrowChances Enumerated(const TTurnFlow& flow) {
    int deals = 0;
    int zero = 0;
    double points = 0;
    ForEachDeal(flow, [&](TTurnFlow& next) {
        EXPECT_TRUE(next.Throw());
        // The turn moving to another player is the sign of a throw that scored nothing. Such a
        // deal adds no points but still counts in deals, so the mean is taken over scoring and
        // empty throws alike.
        if (next.CurrentPlayer() != flow.CurrentPlayer()) {
            ++zero;
        } else {
            // The pot carries over from earlier throws, so only its growth belongs to this one.
            points += next.Pot() - flow.Pot();
        }
        ++deals;
    });
    return {flow.FreeCards(), static_cast<double>(zero) / deals, points / deals};
}

struct OddsCase {
    const char* Name;
    std::vector<std::vector<int>> Throws;
    // Free cards expected once Throws are played, checked against both the hint and the
    // enumeration.
    int Free;
    double ZeroPercent; // as the hint rounds it to two places
};

void PrintTo(const OddsCase& c, std::ostream* out) {
    *out << c.Name;
}

class HintOddsTest : public ::testing::TestWithParam<OddsCase> {};

// Compares the hint with a full count of the deals, then with a percentage written down by hand,
// so an error shared by the hint and the engine's scoring would still show.
TEST_P(HintOddsTest, NextThrowMatchesEveryDealOfTheFreeCards) {
    const OddsCase& c = GetParam();
    const TPlayedPosition position({{0, 0}, {0, 0}, c.Throws});
    // The odds must be there without a table, as they depend on the cards alone.
    const std::optional<THint> hint = MakeHint(position.Flow(), nullptr);
    ASSERT_TRUE(hint);
    const TThrowChances exact = Enumerated(position.Flow());
    EXPECT_EQ(hint->Next.FreeCards, c.Free);
    EXPECT_EQ(exact.FreeCards, c.Free);
    EXPECT_NEAR(hint->Next.Zero, exact.Zero, 1e-12);
    EXPECT_NEAR(hint->Next.MeanPoints, exact.MeanPoints, 1e-9);
    // Rounds to two places of a percentage: 16 of 36 is 0.4444..., which becomes 4444 and then
    // 44.44.
    EXPECT_DOUBLE_EQ(std::round(hint->Next.Zero * 10000) / 100, c.ZeroPercent);
}

// The percentages can be checked by counting. With three free cards, 4 x 4 x 4 = 64 deals hold no
// Ace or Five; 4 of them are three of a kind and score, which leaves 60 of 216, or 27.78.
INSTANTIATE_TEST_SUITE_P(
    FreeCards, HintOddsTest,
    ::testing::Values(OddsCase{"FiveAtTheStart", {}, 5, 7.72},
                      OddsCase{"FourAfterAnAce", {{1, 2, 3, 4, 6}}, 4, 15.74},
                      OddsCase{"ThreeAfterTwoAces", {{1, 1, 2, 3, 4}}, 3, 27.78},
                      OddsCase{"TwoAfterAcesAndAFive", {{1, 1, 5, 2, 3}}, 2, 44.44},
                      OddsCase{"OneLeft", {{1, 1, 5, 5, 2}}, 1, 66.67},
                      // All five scored: the next throw deals all five again.
                      OddsCase{"FiveAgainOnceAllScored", {{1, 1, 1, 1, 5}}, 5, 7.72}),
    [](const auto& info) { return std::string(info.param.Name); });

struct VerdictCase {
    const char* Name;
    TPosition Position;
    // Empty while nothing has been thrown, as there is no pot to judge.
    std::optional<TSubmitResult> Verdict;
    // Points the pot still lacks before the bank takes it; 0 when it is accepted.
    std::int32_t PointsShort;
};

void PrintTo(const VerdictCase& c, std::ostream* out) {
    *out << c.Name;
}

class HintVerdictTest : public ::testing::TestWithParam<VerdictCase> {};

TEST_P(HintVerdictTest, SaysWhetherTheGatesTakeThePot) {
    const VerdictCase& c = GetParam();
    const TPlayedPosition position(c.Position);
    const std::optional<THint> hint = MakeHint(position.Flow(), ShippedTable());
    ASSERT_TRUE(hint);
    EXPECT_EQ(hint->Verdict, c.Verdict);
    EXPECT_EQ(hint->PointsShort, c.PointsShort);
    // The total shown is the one before the pot is added.
    EXPECT_EQ(hint->Total, c.Position.Totals[0]);
}

// One row for each answer the bank can give here. A lone Five is worth 5, so at the start it is 45
// short of the 50 needed, while the same throw at 350 is accepted.
INSTANTIATE_TEST_SUITE_P(
    Gates, HintVerdictTest,
    ::testing::Values(
        VerdictCase{"NothingThrownAtTheStart", {{0, 0}, {0, 0}, {}}, std::nullopt, 50},
        VerdictCase{
            "StartingGateRefuses", {{0, 0}, {0, 0}, {{5, 2, 3, 4, 6}}}, SubmitStartingGate, 45},
        VerdictCase{
            "SecondGateRefuses", {{250, 0}, {0, 0}, {{2, 2, 2, 3, 4}}}, SubmitStillInGate, 30},
        VerdictCase{"FinalGateCaps", {{900, 0}, {0, 0}, {{5, 5, 5, 2, 3}}}, SubmitOver940, 50},
        VerdictCase{"FreeScoringTakesAnything", {{350, 0}, {0, 0}, {{5, 2, 3, 4, 6}}}, SubmitOk, 0},
        VerdictCase{"AWin", {{900, 0}, {0, 0}, {{1, 1, 1, 1, 1}}}, SubmitWin, 0}),
    [](const auto& info) { return std::string(info.param.Name); });

class HintAdviceTest : public ::testing::TestWithParam<TPosition> {};

// The chances come from the Expert's table: throwing at the start of a turn is worth the
// table's value of the state, banking is worth what the other player does not win from the
// state the bank leaves; the advice is the Expert player's own choice.
TEST_P(HintAdviceTest, TwoPlayerChancesComeFromTheExpertsTable) {
    const TExpertTable* table = ShippedTable();
    ASSERT_NE(table, nullptr);
    const TPosition& p = GetParam();
    const TPlayedPosition position(p);
    const TTurnFlow& flow = position.Flow();
    const std::optional<THint> hint = MakeHint(flow, table);
    ASSERT_TRUE(hint && hint->Worth);
    const TChoiceWorth& worth = *hint->Worth;
    EXPECT_EQ(worth.Kind, TWorthKind::WinChance);
    const std::int32_t own = p.Totals[0];
    const std::int32_t other = p.Totals[1];
    // With no throw made there is nothing to bank, so the bank's worth must be empty and the
    // advice can only be to throw.
    if (p.Throws.empty()) {
        EXPECT_FALSE(worth.Bank);
        // WinChance takes the player to move first, both in the totals and in the minuses.
        EXPECT_NEAR(worth.Throw, table->WinChance(own, other, p.Minuses[0], p.Minuses[1]), 2e-4);
        EXPECT_EQ(worth.Advice, TDecision::Throw);
    } else {
        const std::int32_t after = own + flow.Pot();
        if (after >= TRules::Designed().WinningTotal) {
            // An empty optional never equals a number, so this also checks that a worth was given.
            EXPECT_EQ(worth.Bank, 1.0);
        } else {
            // Overtaking may cost the other player points, and the table must then be asked about
            // the lowered total. From 300 against 650, banking 300 gives 600, which passes nobody,
            // so 650 stands.
            const std::int32_t otherAfter =
                OvertakeCosts(TRules::Designed(), own, after, other)
                    ? TotalAfterPenalty(other, TRules::Designed().OvertakePenalty)
                    : other;
            ASSERT_TRUE(worth.Bank);
            // The other player moves next, so the arguments swap sides and the result is taken
            // from 1. The last 0 is the banker's minus count, which a bank clears.
            EXPECT_NEAR(*worth.Bank, 1.0 - table->WinChance(otherAfter, after, p.Minuses[1], 0),
                        1e-12);
        }
        // Equal chances go to banking.
        EXPECT_EQ(worth.Advice, *worth.Bank >= worth.Throw ? TDecision::Bank : TDecision::Throw);
        auto expert = MakeStrategy(TPlayedBy::ComputerExpert, table, 0);
        EXPECT_EQ(worth.Advice, expert->Decide(flow));
    }
    ASSERT_TRUE(MoverWinChance(flow, *table));
    // The mover's chance is the better of the two choices; an absent bank counts as 0, so at the
    // start of a turn it is the throw's worth.
    EXPECT_DOUBLE_EQ(*MoverWinChance(flow, *table), std::max(worth.Throw, worth.Bank.value_or(0)));
}

INSTANTIATE_TEST_SUITE_P(States, HintAdviceTest,
                         ::testing::Values(TPosition{{0, 0}, {0, 0}, {}},
                                           TPosition{{500, 450}, {1, 2}, {}},
                                           TPosition{{850, 900}, {0, 1}, {}},
                                           TPosition{{300, 650}, {2, 0}, {}},
                                           TPosition{{300, 650}, {0, 0}, {{1, 1, 1, 1, 1}}},
                                           TPosition{{400, 420}, {1, 0}, {{5, 2, 3, 4, 6}}},
                                           TPosition{{750, 100}, {0, 2}, {{1, 1, 1, 2, 3}, {5, 6}}},
                                           TPosition{{900, 500}, {0, 0}, {{1, 1, 1, 1, 1}}}),
                         [](const auto& info) {
                             // GoogleTest allows only letters, digits and underscores here and
                             // needs each name to be unique; the second row becomes
                             // At500Against450Minuses12Thrown0.
                             const TPosition& p = info.param;
                             return "At" + std::to_string(p.Totals[0]) + "Against" +
                                    std::to_string(p.Totals[1]) + "Minuses" +
                                    std::to_string(p.Minuses[0]) + std::to_string(p.Minuses[1]) +
                                    "Thrown" + std::to_string(p.Throws.size());
                         });

// The table covers two players only, so with three the hint must switch to points even though a
// table is passed in.
TEST(HintTest, LargerGamesWeighExpectedPointsByGoodsPlan) {
    const TPlayedPosition start({{300, 200, 100}, {0, 0, 0}, {}});
    const std::optional<THint> first = MakeHint(start.Flow(), ShippedTable());
    ASSERT_TRUE(first && first->Worth);
    EXPECT_EQ(first->Worth->Kind, TWorthKind::ExpectedPoints);
    EXPECT_DOUBLE_EQ(first->Worth->Throw, GoodExpectedPoints(TRules::Designed(), 300));
    EXPECT_FALSE(first->Worth->Bank);

    // A large pot with all five cards free again, a pot of 5 with four free, and a pot of 30 with
    // one free.
    for (const auto& cards : {std::vector<int>{1, 1, 1, 1, 1}, std::vector<int>{5, 2, 3, 4, 6},
                              std::vector<int>{1, 1, 5, 5, 3}}) {
        const TPlayedPosition pending({{300, 200, 100}, {0, 0, 0}, {cards}});
        const TTurnFlow& flow = pending.Flow();
        const std::optional<THint> hint = MakeHint(flow, ShippedTable());
        ASSERT_TRUE(hint && hint->Worth);
        // Measured in points, banking is worth exactly the pot.
        EXPECT_EQ(hint->Worth->Bank, static_cast<double>(flow.Pot()));
        EXPECT_EQ(hint->Worth->Advice == TDecision::Bank,
                  GoodBanks(flow.Rules(), flow.CurrentTotal(), flow.Pot(), flow.FreeCards()))
            << "a pot of " << flow.Pot();
    }
}

TEST(HintTest, WithoutTheTableTwoPlayersGetExpectedPoints) {
    const TPlayedPosition position({{300, 200}, {0, 0}, {{1, 1, 1, 1, 1}}});
    const std::optional<THint> hint = MakeHint(position.Flow(), nullptr);
    ASSERT_TRUE(hint && hint->Worth);
    EXPECT_EQ(hint->Worth->Kind, TWorthKind::ExpectedPoints);
    EXPECT_EQ(hint->Worth->Bank, 300.0);
}

// A flow that was never started has no player to move, so both calls must answer with an empty
// optional.
TEST(HintTest, NoHintOutsideATurn) {
    TTurnFlow flow;
    EXPECT_FALSE(MakeHint(flow, ShippedTable()));
    EXPECT_FALSE(MoverWinChance(flow, *ShippedTable()));
}

} // namespace
