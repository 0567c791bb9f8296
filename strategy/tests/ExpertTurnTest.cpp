// One Expert turn, solved against given values of the start-of-turn states, against an
// expectimax over the real turn flow that reads each turn's end (minus, three-minus loss,
// overtaking loss, win) from the flow itself.
#include "strategy/ExpertModel.h"

#include "strategy/tests/BruteForce.h"

#include <gtest/gtest.h>

namespace {

const TExpertModel& Model() {
    static const TExpertModel model(TRules::Designed());
    return model;
}

// Made-up values of the states, all different, so that any wrong target shows.
double MadeUpValue(std::size_t index) {
    std::uint64_t x = index * 0x9e3779b97f4a7c15ULL;
    x ^= x >> 29;
    x *= 0xbf58476d1ce4e5b9ULL;
    x ^= x >> 32;
    return static_cast<double>(x % 1000003) / 1000003.0;
}

struct TCase {
    std::int32_t Own;
    std::int32_t Other;
    int OwnMinuses;
    int OtherMinuses;
};

void PrintTo(const TCase& c, std::ostream* out) {
    *out << c.Own << " against " << c.Other << ", minuses " << c.OwnMinuses << " and "
         << c.OtherMinuses;
}

class ExpertTurnTest : public ::testing::TestWithParam<TCase> {};

} // namespace

TEST_P(ExpertTurnTest, MatchesExpectimaxOverTheFlow) {
    const TCase c = GetParam();
    TGameState game;
    TTurnFlow flow(game);
    flow.SetRecording(false);
    flow.Start(2, TPlayerNames{});
    AddScore(game, 1, c.Own);
    AddScore(game, 2, c.Other);
    game.Minuses[1] = c.OwnMinuses;
    game.Minuses[2] = c.OtherMinuses;

    TBruteForce search([](const TTurnFlow& after) {
        if (after.Phase() == TPhase::GameWon) {
            return 1.0;
        }
        // Player 2 moves now; player 1's chance is what player 2 does not win.
        const TGameState& g = after.Game();
        return 1.0 - MadeUpValue(Model().StateIndex(CurrentTotal(g, 2) / PointStep,
                                                    CurrentTotal(g, 1) / PointStep, g.Minuses[2],
                                                    g.Minuses[1]));
    });
    const double expected = search.ThrowValue(flow);

    TTurnSolver solver;
    std::vector<double> bank;
    const int own = c.Own / PointStep;
    const int other = c.Other / PointStep;
    const auto after = [own, other](int pot) { return Model().OtherAfterBank(own, other, pot); };
    const double start = SolveExpertTurn(Model(), solver, bank, own, other, c.OwnMinuses,
                                         c.OtherMinuses, MadeUpValue, after);
    EXPECT_NEAR(start, expected, 1e-12);
    for (const auto& [key, throwing] : search.Throws()) {
        const auto [pot, free] = key;
        if (c.Own + pot < TRules::Designed().WinningTotal) {
            EXPECT_NEAR(solver.ThrowValue(pot / PointStep, free), throwing, 1e-12)
                << "pot " << pot << ", " << free << " free";
        }
    }
}

// Overtakes that cost the other 50 (880 -> 940 past 930), a third minus, the Final gate, free
// scoring into the gate, and an other below 50 who cannot be penalised.
INSTANTIATE_TEST_SUITE_P(NearTheEnd, ExpertTurnTest,
                         ::testing::Values(TCase{880, 930, 2, 1}, TCase{900, 920, 0, 2},
                                           TCase{940, 945, 1, 0}, TCase{870, 905, 2, 2},
                                           TCase{905, 30, 0, 0}, TCase{960, 990, 2, 0}),
                         [](const auto& info) {
                             const TCase& c = info.param;
                             return "Own" + std::to_string(c.Own) + "Other" +
                                    std::to_string(c.Other) + "Minuses" +
                                    std::to_string(c.OwnMinuses) + std::to_string(c.OtherMinuses);
                         });
