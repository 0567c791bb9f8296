// The Expert's kept choices against a full reckoning of the turn at every decision (as the hint
// does it, solving the turn from the present pot): in whole games of two to four players, in
// games started near the gates, the minus limit and overtakes, and at every pot of sampled
// states. A table of its own keeps each test's choices cold at the start.
#include "strategy/ExpertChoices.h"

#include "engine/TurnFlow.h"
#include "strategy/GoodPlan.h"
#include "strategy/SelfPlay.h"
#include "strategy/Strategy.h"
#include "strategy/tests/ShippedTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <utility>

namespace {

// The Expert's choice worked out from scratch, the turn solved whole at this decision.
TDecision FullReckoning(const TTurnFlow& flow, const TExpertTable& table) {
    if (!flow.CanBank()) {
        return TDecision::Throw;
    }
    const TSubmitResult verdict = flow.BankVerdictNow();
    if (verdict == SubmitWin) {
        return TDecision::Bank;
    }
    if (verdict != SubmitOk) {
        return TDecision::Throw;
    }
    TWorthScratch scratch;
    const std::optional<TChoiceWorth> worth = ExpertWorth(flow, table, scratch);
    if (!worth) {
        return GoodBanks(flow.Rules(), flow.CurrentTotal(), flow.Pot(), flow.FreeCards())
                   ? TDecision::Bank
                   : TDecision::Throw;
    }
    return worth->Advice;
}

// An Expert seat that checks each decision with a bank on offer against the full reckoning.
class TCompared : public IStrategy {
public:
    explicit TCompared(const TExpertTable& table)
        : table_(table), expert_(MakeStrategy(TPlayedBy::ComputerExpert, &table, 0)) {}

    TDecision Decide(const TTurnFlow& flow) override {
        const TDecision decision = expert_->Decide(flow);
        if (flow.CanBank() && flow.BankVerdictNow() == SubmitOk) {
            const TDecision expected = FullReckoning(flow, table_);
            EXPECT_EQ(decision, expected)
                << "total " << flow.CurrentTotal() << ", pot " << flow.Pot() << ", "
                << flow.FreeCards() << " free, player " << flow.CurrentPlayer() << " of "
                << static_cast<int>(flow.Game().NumPlayers);
            ++compared;
            banks += decision == TDecision::Bank ? 1 : 0;
        }
        return decision;
    }

    int compared = 0;
    int banks = 0;

private:
    const TExpertTable& table_;
    std::unique_ptr<IStrategy> expert_;
};

TExpertTable FreshCopy() {
    return TExpertTable(TRules::Designed(), ShippedTable()->Quantised());
}

struct TStart {
    std::vector<std::int32_t> Totals;
    std::vector<int> Minuses;
};

void PrintTo(const TStart& s, std::ostream* out) {
    for (std::size_t p = 0; p < s.Totals.size(); ++p) {
        *out << (p > 0 ? ", " : "") << s.Totals[p] << "/" << s.Minuses[p];
    }
}

// Plays a game from the given totals and minus counts to its end, every seat a TCompared.
void PlayFrom(const TStart& start, std::vector<std::unique_ptr<TCompared>>& seats,
              std::uint64_t seed) {
    TGameState game;
    TTurnFlow flow(game);
    flow.SetRecording(false);
    TCardRandom random(seed);
    flow.SetDrawSource([&random] { return random.Card(); });
    flow.Start(static_cast<std::uint8_t>(start.Totals.size()), TPlayerNames{});
    for (std::size_t p = 0; p < start.Totals.size(); ++p) {
        const auto player = static_cast<std::int32_t>(p + 1);
        AddScore(game, player, start.Totals[p]);
        game.Minuses[player] = start.Minuses[p];
    }
    for (int throws = 0; throws < 100'000 && flow.Phase() != TPhase::GameWon; ++throws) {
        TCompared& seat = *seats[static_cast<std::size_t>(flow.CurrentPlayer() - 1)];
        const TDecision decision = seat.Decide(flow);
        if (decision == TDecision::Bank) {
            flow.Bank();
        }
        // A refused bank changes nothing, so the turn goes on with a throw.
        if (flow.Phase() == TPhase::PotPending || decision == TDecision::Throw) {
            flow.Throw();
        }
    }
    EXPECT_EQ(flow.Phase(), TPhase::GameWon);
}

class ExpertChoicesFromTest : public ::testing::TestWithParam<TStart> {};

} // namespace

TEST(ExpertChoicesTest, AgreeWithAFullReckoningInWholeGames) {
    ASSERT_NE(ShippedTable(), nullptr);
    const TExpertTable table = FreshCopy();
    for (const int players : {2, 3, 4}) {
        std::vector<std::unique_ptr<TCompared>> experts;
        std::vector<std::unique_ptr<IStrategy>> goods;
        std::vector<IStrategy*> seats;
        for (int s = 0; s < players; ++s) {
            // Experts in the odd seats, Good players between them.
            if (s % 2 == 0) {
                experts.push_back(std::make_unique<TCompared>(table));
                seats.push_back(experts.back().get());
            } else {
                goods.push_back(MakeStrategy(TPlayedBy::ComputerGood, nullptr, 0));
                seats.push_back(goods.back().get());
            }
        }
        // Each deal twice: the second time every choice has been kept already.
        for (int pass = 0; pass < 2; ++pass) {
            for (std::uint64_t game = 0; game < 60; ++game) {
                PlaySelfGame(seats, MixSeed(26, game));
            }
        }
        for (const auto& expert : experts) {
            EXPECT_GT(expert->compared, 1000) << players << " players";
            EXPECT_GT(expert->banks, 100) << players << " players";
            EXPECT_LT(expert->banks, expert->compared) << players << " players";
        }
    }
}

TEST_P(ExpertChoicesFromTest, AgreeWithAFullReckoningToTheEnd) {
    ASSERT_NE(ShippedTable(), nullptr);
    const TExpertTable table = FreshCopy();
    std::vector<std::unique_ptr<TCompared>> seats;
    for (std::size_t s = 0; s < GetParam().Totals.size(); ++s) {
        seats.push_back(std::make_unique<TCompared>(table));
    }
    for (std::uint64_t game = 0; game < 100; ++game) {
        PlayFrom(GetParam(), seats, MixSeed(126, game));
    }
    int compared = 0;
    int banks = 0;
    for (const auto& seat : seats) {
        compared += seat->compared;
        banks += seat->banks;
    }
    EXPECT_GT(compared, 40);
    EXPECT_GT(banks, 0);
    EXPECT_LT(banks, compared);
}

// Overtakes that cost the other 50, third minuses on both sides, the Final gate and its cap of
// 940, the Mid-way and Second gates ahead, an other still in the Starting gate, and rivals of
// equal totals in games of three and four.
INSTANTIATE_TEST_SUITE_P(Edges, ExpertChoicesFromTest,
                         ::testing::Values(TStart{{880, 930}, {2, 1}}, TStart{{900, 920}, {0, 2}},
                                           TStart{{940, 945}, {1, 0}}, TStart{{870, 905}, {2, 2}},
                                           TStart{{905, 30}, {0, 0}}, TStart{{590, 640}, {2, 2}},
                                           TStart{{150, 260}, {1, 2}}, TStart{{0, 0}, {2, 2}},
                                           TStart{{700, 700, 700}, {0, 1, 2}},
                                           TStart{{850, 880, 880, 20}, {2, 0, 1, 2}}),
                         [](const auto& info) {
                             std::string name;
                             for (std::size_t p = 0; p < info.param.Totals.size(); ++p) {
                                 name += (p > 0 ? "Against" : "From") +
                                         std::to_string(info.param.Totals[p]) + "Minus" +
                                         std::to_string(info.param.Minuses[p]);
                             }
                             return name;
                         });

TEST(ExpertChoicesTest, AgreeWithAFullReckoningAtEveryPotOfSampledStates) {
    ASSERT_NE(ShippedTable(), nullptr);
    const TExpertTable table = FreshCopy();
    std::mt19937 random(26);
    std::uniform_int_distribution<int> total(0, DesignedModel().TotalSteps() - 1);
    std::uniform_int_distribution<int> minuses(0, DesignedModel().MinusCounts() - 1);
    std::vector<TExpertTurn> states;
    for (int k = 0; k < 150; ++k) {
        states.push_back(
            TExpertTurn{total(random), total(random), minuses(random), minuses(random)});
    }
    // Neighbours in the kept rows: the last states of one own total and the first of the next.
    for (const int own : {0, 57, 120, DesignedModel().TotalSteps() - 2}) {
        for (int m = 0; m < DesignedModel().MinusCounts() * DesignedModel().MinusCounts(); ++m) {
            states.push_back(TExpertTurn{own, DesignedModel().TotalSteps() - 1,
                                         m / DesignedModel().MinusCounts(),
                                         m % DesignedModel().MinusCounts()});
            states.push_back(TExpertTurn{own + 1, 0, m / DesignedModel().MinusCounts(),
                                         m % DesignedModel().MinusCounts()});
        }
    }
    states.push_back(TExpertTurn{DesignedModel().TotalSteps() - 1, DesignedModel().TotalSteps() - 1,
                                 DesignedModel().MinusCounts() - 1, 0});

    // Every pot the gates accept with every count of free cards, and the full reckoning's
    // choice there, solving the turn from that pot.
    std::vector<std::pair<TExpertTurn, bool>> choices;
    TTurnSolver solver;
    std::vector<double> bank;
    for (const TExpertTurn& state : states) {
        const auto after = [&state](int pot) {
            return DesignedModel().OtherAfterBank(state.Own, state.Other, pot);
        };
        for (int pot = 1; state.Own + pot < DesignedModel().TotalSteps(); ++pot) {
            if (DesignedModel().OtherAfterBank(state.Own, state.Other, pot) < 0) {
                continue;
            }
            SolveExpertTurn(DesignedModel(), solver, bank, state.Own, state.Other, state.OwnMinuses,
                            state.OtherMinuses, table, after, pot);
            for (int free = 1; free <= 5; ++free) {
                TExpertTurn turn = state;
                turn.Pot = pot;
                turn.Free = free;
                choices.emplace_back(turn, bank[static_cast<std::size_t>(pot)] >=
                                               solver.ThrowValue(pot, free));
            }
        }
    }
    // Asked twice: the second time every choice comes from a kept row, after all the others
    // were made.
    for (int pass = 0; pass < 2; ++pass) {
        for (const auto& [turn, banks] : choices) {
            ASSERT_EQ(table.Banks(turn), banks)
                << "pass " << pass << ", state " << turn.Own << " " << turn.Other << " "
                << turn.OwnMinuses << turn.OtherMinuses << ", pot " << turn.Pot << ", " << turn.Free
                << " free";
        }
    }
    const auto banks = std::count_if(choices.begin(), choices.end(),
                                     [](const auto& choice) { return choice.second; });
    EXPECT_GT(banks, 1000);
    EXPECT_GT(static_cast<std::ptrdiff_t>(choices.size()) - banks, 1000);
}
