// Turns solved side by side against the same turns solved one by one: every value the same to
// the last bit, whatever the mix of lengths in a batch, however few turns it holds, and with
// the widest instructions as with plain ones.
#include "strategy/TurnBatch.h"

#include "strategy/TurnSolver.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>

namespace {

struct TMadeUpTurn {
    std::vector<double> Bank;
    double Zero;
};

// Bank values between 0 and 1, some pots refused, as the Expert's turns have them.
TMadeUpTurn MadeUpTurn(int steps, std::mt19937_64& random) {
    std::uniform_real_distribution<double> chance(0.0, 1.0);
    TMadeUpTurn turn{std::vector<double>(static_cast<std::size_t>(steps), NoBank), chance(random)};
    for (std::size_t pot = 1; pot < turn.Bank.size(); ++pot) {
        if (chance(random) < 0.8) {
            turn.Bank[pot] = chance(random);
        }
    }
    return turn;
}

bool SameBits(double a, double b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

class TurnBatchTest : public ::testing::TestWithParam<TBatchInstructions> {};

} // namespace

TEST_P(TurnBatchTest, SolvesEachTurnBitForBitAsTheSingleSolver) {
    std::mt19937_64 random(26);
    // The longest and shortest turns of the game, neighbours, and far-apart lengths together.
    const std::vector<std::vector<int>> batches = {
        {200, 199, 199, 198, 200, 197, 196, 200},
        {1, 2, 3, 61, 62, 120, 200, 5},
        {57},
        {150, 12, 200},
    };
    TTurnBatch batch(GetParam());
    TTurnSolver single;
    int values = 0;
    for (const std::vector<int>& lengths : batches) {
        for (std::size_t first = 0; first < lengths.size(); first += TTurnBatch::Lanes) {
            const int count =
                static_cast<int>(std::min<std::size_t>(TTurnBatch::Lanes, lengths.size() - first));
            std::vector<TMadeUpTurn> made;
            std::vector<TBatchTurn> turns;
            for (int lane = 0; lane < count; ++lane) {
                made.push_back(MadeUpTurn(lengths[first + static_cast<std::size_t>(lane)], random));
            }
            for (const TMadeUpTurn& turn : made) {
                turns.push_back(
                    TBatchTurn{static_cast<int>(turn.Bank.size()), turn.Bank.data(), turn.Zero});
            }
            batch.Solve(turns.data(), count, 1.0);
            for (int lane = 0; lane < count; ++lane) {
                const TBatchTurn& turn = turns[static_cast<std::size_t>(lane)];
                single.Solve(turn.Steps, turn.Bank, 1.0, turn.Zero);
                for (int pot = 0; pot < turn.Steps; ++pot) {
                    for (int free = 1; free <= 5; ++free) {
                        ASSERT_TRUE(SameBits(batch.ThrowValue(lane, pot, free),
                                             single.ThrowValue(pot, free)))
                            << "turn of " << turn.Steps << " pots in lane " << lane << ", pot "
                            << pot << ", " << free << " free: " << batch.ThrowValue(lane, pot, free)
                            << " against " << single.ThrowValue(pot, free);
                        ++values;
                    }
                }
            }
        }
    }
    EXPECT_GT(values, 10000);
}

INSTANTIATE_TEST_SUITE_P(Instructions, TurnBatchTest,
                         ::testing::Values(TBatchInstructions::Widest, TBatchInstructions::Plain),
                         [](const auto& info) {
                             return info.param == TBatchInstructions::Widest ? "Widest" : "Plain";
                         });
