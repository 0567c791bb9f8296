// The Expert under house rules, checked against what the rules alone say. Each rule set's table
// is solved afresh; then (1) every sampled state satisfies the table's own equations, (2) at a
// few states the value of a turn found by expectimax over the real turn flow of the rule set,
// which knows nothing of the solver's model, agrees with the table, and (3) Expert against
// Expert, seat 1 wins as often as the table says the first mover does, and the Expert wins at
// least what the table promises against Good. The rule sets have the shapes of the presets (all
// gates and both penalties as in the quick game; only the Starting gate and no overtaking
// penalty as in the family game; no minuses at all), with smaller winning totals than the
// presets so that the solves fit the test command.
#include "engine/testing/RuleSets.h"
#include "strategy/ExpertSolver.h"
#include "strategy/SelfPlay.h"
#include "strategy/Strategy.h"
#include "strategy/tests/BruteForce.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <random>

namespace {

TRules QuickShaped() {
    TRules rules;
    rules.WinningTotal = 200;
    rules.EntryScore = 25;
    rules.SecondGate = {true, 40, 59};
    rules.MidWayGate = {true, 120, 139};
    rules.FinalGateLow = 180;
    rules.FinalGateException = 185;
    rules.MinusPenalty = 25;
    rules.OvertakePenalty = 25;
    return rules;
}

TRules FamilyShaped() {
    TRules rules;
    rules.WinningTotal = 200;
    rules.SecondGate = {false, 40, 59};
    rules.MidWayGate = {false, 120, 139};
    rules.FinalGateOn = false;
    rules.FinalGateLow = 180;
    rules.FinalGateException = 185;
    rules.OvertakingCosts = false;
    return rules;
}

struct TRuleCase {
    const char* Name;
    TRules Rules;
};

void PrintTo(const TRuleCase& c, std::ostream* out) {
    *out << c.Name;
}

// One solve per rule set for the whole test program: the exact values and the table.
struct TSolved {
    std::vector<double> Values;
    std::shared_ptr<const TExpertTable> Table;
};

const TSolved& Solved(const TRules& rules) {
    static std::vector<std::pair<TRules, std::unique_ptr<TSolved>>> solved;
    for (const auto& [r, s] : solved) {
        if (r == rules) {
            return *s;
        }
    }
    auto s = std::make_unique<TSolved>();
    const TExpertModel model(rules);
    s->Values.assign(model.StateCount(), 0.5);
    TSolveOptions options;
    options.Tolerance = 1e-10;
    options.Threads = 2;
    EXPECT_TRUE(SolveTwoPlayer(model, s->Values, options).Converged);
    s->Table = std::make_shared<const TExpertTable>(TExpertTable::FromValues(rules, s->Values));
    solved.emplace_back(rules, std::move(s));
    return *solved.back().second;
}

class HouseRulesExpertTest : public ::testing::TestWithParam<TRuleCase> {
protected:
    void SetUp() override { ASSERT_FALSE(CheckRules(GetParam().Rules)); }
};

} // namespace

TEST_P(HouseRulesExpertTest, EverySampledStateSatisfiesTheTablesEquations) {
    const TRules& rules = GetParam().Rules;
    const TExpertModel model(rules);
    const std::vector<double>& values = Solved(rules).Values;
    std::mt19937 random(2026);
    std::uniform_int_distribution<int> total(0, model.TotalSteps() - 1);
    std::uniform_int_distribution<int> minus(0, model.MinusCounts() - 1);
    double largest = 0;
    for (int k = 0; k < 400; ++k) {
        const int own = total(random);
        const int other = total(random);
        const int ownMinuses = minus(random);
        const int otherMinuses = minus(random);
        largest = std::max(
            largest, std::abs(BellmanValue(model, values, own, other, ownMinuses, otherMinuses) -
                              values[model.StateIndex(own, other, ownMinuses, otherMinuses)]));
    }
    EXPECT_LT(largest, 1e-6);
}

TEST_P(HouseRulesExpertTest, TurnsAgreeWithExpectimaxOverTheFlowOfTheRules) {
    const TRules& rules = GetParam().Rules;
    const TExpertModel model(rules);
    const std::vector<double>& values = Solved(rules).Values;
    const auto value = [&](std::int32_t own, std::int32_t other, int ownMinuses, int otherMinuses) {
        return values[model.StateIndex(own / PointStep, other / PointStep, ownMinuses,
                                       otherMinuses)];
    };
    const std::int32_t win = rules.WinningTotal;
    // The start, both in the Final gate (or near the win), an overtake that costs the other,
    // and a mover on the last minus before the penalty.
    const int lastMinus = model.MinusCounts() - 1;
    const std::vector<std::array<std::int32_t, 4>> states = {
        {0, 0, 0, 0},
        {win - 25, win - 10, 0, lastMinus},
        {win - 60, win - 50, lastMinus, 0},
        {rules.EntryScore, rules.EntryScore + 20, lastMinus, lastMinus},
    };
    for (const auto& [own, other, ownMinuses, otherMinuses] : states) {
        TGameState game;
        TTurnFlow flow(game);
        flow.SetRecording(false);
        ASSERT_TRUE(flow.Start(2, TPlayerNames{}, TSeats{}, rules));
        AddScore(game, 1, own);
        AddScore(game, 2, other);
        game.Minuses[1] = ownMinuses;
        game.Minuses[2] = otherMinuses;
        TBruteForce search([&](const TTurnFlow& after) {
            if (after.Phase() == TPhase::GameWon) {
                return 1.0;
            }
            // Player 2 moves now; player 1 wins what player 2 does not.
            const TGameState& g = after.Game();
            return 1.0 - value(CurrentTotal(g, 2), CurrentTotal(g, 1), g.Minuses[2], g.Minuses[1]);
        });
        EXPECT_NEAR(search.ThrowValue(flow), value(own, other, ownMinuses, otherMinuses), 1e-6)
            << own << " against " << other << ", minuses " << ownMinuses << " and " << otherMinuses;
    }
}

TEST_P(HouseRulesExpertTest, SelfPlayWinsWhatTheTablePredicts) {
    const TRules& rules = GetParam().Rules;
    const TExpertTable& table = *Solved(rules).Table;
    const double first = table.WinChance(0, 0, 0, 0);
    auto expert = MakeStrategy(TPlayedBy::ComputerExpert, &table, 0);
    auto good = MakeStrategy(TPlayedBy::ComputerGood, nullptr, 0);
    constexpr int Games = 20000;
    int firstWins = 0;
    int expertWins = 0;
    for (int game = 0; game < Games; ++game) {
        const std::uint64_t seed = MixSeed(32, static_cast<std::uint64_t>(game));
        firstWins += PlaySelfGame({expert.get(), expert.get()}, seed, rules).Winner == 1 ? 1 : 0;
        // Against Good, seats swapped every game.
        const bool expertFirst = game % 2 == 0;
        const int winner = expertFirst
                               ? PlaySelfGame({expert.get(), good.get()}, seed, rules).Winner
                               : PlaySelfGame({good.get(), expert.get()}, seed, rules).Winner;
        expertWins += winner == (expertFirst ? 1 : 2) ? 1 : 0;
    }
    // Four standard errors either way: a sound table fails this once in some 16,000 runs (and
    // the seeds are fixed, so it never flickers).
    const double spread = 4.0 * std::sqrt(first * (1 - first) / Games);
    EXPECT_NEAR(static_cast<double>(firstWins) / Games, first, spread);
    // Played well, the Expert wins at least the game's value against any opponent: in each seat
    // half the games, so at least the mean of the two seats' values, 1/2.
    EXPECT_GT(static_cast<double>(expertWins) / Games, 0.5 - 4.0 * std::sqrt(0.25 / Games));
    // The first mover's edge is real in a game this short, so the first check tells tables
    // apart.
    EXPECT_GT(first, 0.5);
}

TEST_P(HouseRulesExpertTest, ATableOfOtherRulesIsRefusedAndLeavesTheExpertPlayingAsGood) {
    const TRules& rules = GetParam().Rules;
    const TExpertTable& table = *Solved(rules).Table;
    const std::vector<unsigned char> bytes = EncodeExpertTable(table);
    EXPECT_TRUE(DecodeExpertTable(bytes, "own", rules).Table);
    const TExpertTableLoad designed = DecodeExpertTable(bytes, "house", TRules::Designed());
    EXPECT_FALSE(designed.Table);
    EXPECT_EQ(designed.Fault.Kind, TExpertTableFault::TKind::OtherRules) << designed.Error;
    // In a game of other rules the Expert with this table makes Good's every choice.
    auto expert = MakeStrategy(TPlayedBy::ComputerExpert, &table, 0);
    auto good = MakeStrategy(TPlayedBy::ComputerGood, nullptr, 0);
    for (int game = 0; game < 40; ++game) {
        TCardRandom random(MixSeed(5, static_cast<std::uint64_t>(game)));
        TTurnFlow flow;
        flow.SetRecording(false);
        flow.SetDrawSource([&random] { return random.Card(); });
        ASSERT_TRUE(flow.Start(2, TPlayerNames{}, TSeats{}, TRules::Designed()));
        for (int move = 0; move < 400 && flow.Phase() != TPhase::GameWon; ++move) {
            const TDecision decision = expert->Decide(flow);
            ASSERT_EQ(decision, good->Decide(flow));
            if (decision == TDecision::Bank) {
                flow.Bank();
            }
            if (flow.Phase() == TPhase::PotPending || decision == TDecision::Throw) {
                flow.Throw();
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(RuleSets, HouseRulesExpertTest,
                         ::testing::Values(TRuleCase{"QuickShaped", QuickShaped()},
                                           TRuleCase{"FamilyShaped", FamilyShaped()},
                                           TRuleCase{"NoMinuses", ShortGameRules()}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(HouseRulesFingerprintTest, EveryPresetAndEveryPenaltyHasItsOwnFingerprint) {
    std::vector<std::uint64_t> seen;
    for (const TRulesPresetInfo& preset : RulesPresets()) {
        seen.push_back(RulesFingerprint(preset.Rules));
    }
    // Only the size of the overtaking penalty differs: the table differs, so must the name.
    TRules dearer = FindRulesPreset("family")->Rules;
    dearer.OvertakingCosts = true;
    dearer.OvertakePenalty = 100;
    TRules dear = dearer;
    dear.OvertakePenalty = 50;
    seen.push_back(RulesFingerprint(dearer));
    seen.push_back(RulesFingerprint(dear));
    for (std::size_t a = 0; a < seen.size(); ++a) {
        for (std::size_t b = a + 1; b < seen.size(); ++b) {
            EXPECT_NE(seen[a], seen[b]) << a << " and " << b;
        }
    }
}
