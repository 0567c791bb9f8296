// Cost of scoring a throw, and of a whole game played by a simple policy.
#include "GameSyst.h"

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

namespace {

void BM_ScoreThrow(benchmark::State& state) {
    std::mt19937 random(7);
    std::uniform_int_distribution<int> value(1, 6);
    std::vector<TCardHand> hands(4096);
    for (TCardHand& hand : hands) {
        for (int k = 1; k <= HandSize; ++k) {
            hand[k].Value = static_cast<std::uint8_t>(value(random));
        }
    }
    std::size_t i = 0;
    for (auto _ : state) {
        TCardHand hand = hands[i++ % hands.size()];
        benchmark::DoNotOptimize(ScoreThrow(hand));
    }
}
BENCHMARK(BM_ScoreThrow);

// Plays one game to a win: throw until the pot is at least 300, then bank. Returns the throws made.
int PlayOneGame(std::uint8_t players) {
    NewGame(players, TPlayerNames{});
    TCardHand hand;
    std::int32_t pot = 0;
    for (int throws = 1;; ++throws) {
        const int p = GetCurPlayer();
        ThrowHand(hand);
        const std::int32_t points = ScoreThrow(hand);
        bool turnOver = false;
        if (points == 0) {
            SubmitScore(0, p);
            if (GameState.Minuses[p] == 3) {
                GameState.Minuses[p] = 0;
                SubmitScore(-50, p);
            }
            turnOver = true;
        } else {
            pot += points;
            if (pot >= 300) {
                const std::int32_t result = SubmitScore(pot, p);
                if (result == SubmitWin) {
                    return throws;
                }
                if (result == SubmitOk) {
                    for (int i = 1; i <= GameState.NumPlayers; ++i) {
                        if (i != p && GetScore(p) >= 50 && Outscores(p, i, pot) &&
                            GetScore(i) >= 50) {
                            SubmitScore(-50, i);
                        }
                    }
                    turnOver = true;
                }
            }
        }
        if (turnOver) {
            NextPlayer();
            ClearHeld(hand);
            pot = 0;
        }
    }
}

void BM_WholeGame(benchmark::State& state) {
    SeedRandom(2024);
    std::int64_t throws = 0;
    for (auto _ : state) {
        throws += PlayOneGame(static_cast<std::uint8_t>(state.range(0)));
    }
    state.counters["throws/game"] =
        benchmark::Counter(static_cast<double>(throws), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_WholeGame)->Arg(2)->Arg(3)->Arg(4)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
