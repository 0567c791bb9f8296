// Cost of scoring a throw, and of whole games played through the turn flow by two simple
// policies, measured against the bare deal-and-score loop for the same number of throws.
#include "engine/GameSyst.h"
#include "engine/TurnFlow.h"

#include <benchmark/benchmark.h>

#include <chrono>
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

using Clock = std::chrono::steady_clock;

// Plays one game through the flow: bank as soon as the gates accept the pot, once it holds at
// least `minPot`. Returns the throws made.
std::int64_t PlayGame(TTurnFlow& flow, std::uint8_t players, std::int32_t minPot) {
    flow.Start(players, TPlayerNames{});
    std::int64_t throws = 0;
    while (flow.Phase() != TPhase::GameWon) {
        if (flow.CanBank() && flow.Pot() >= minPot && BankAccepted(flow.BankVerdictNow())) {
            flow.Bank();
        } else {
            flow.Throw();
            ++throws;
        }
    }
    return throws;
}

// The bare loop: deal and score `throws` times, freeing the cards after a zero throw.
std::int32_t DealAndScore(std::int64_t throws, const TDrawSource& draw) {
    TCardHand hand;
    std::int32_t sum = 0;
    for (std::int64_t t = 0; t < throws; ++t) {
        ThrowHand(hand, draw);
        const std::int32_t points = ScoreThrow(hand);
        if (points == 0) {
            ClearHeld(hand);
        }
        sum += points;
    }
    return sum;
}

// Arguments: players, and the pot below which the policy never banks.
void BM_FlowGames(benchmark::State& state) {
    const auto players = static_cast<std::uint8_t>(state.range(0));
    const auto minPot = static_cast<std::int32_t>(state.range(1));
    std::mt19937_64 random(2024);
    std::uniform_int_distribution<int> zeroToFive(0, 5);
    const TDrawSource draw = [&] { return zeroToFive(random); };
    TTurnFlow flow;
    flow.SetRecording(false); // nobody listens, as in self-play
    flow.SetDrawSource(draw);

    std::int64_t games = 0;
    std::int64_t throws = 0;
    double flowSeconds = 0;
    double bareSeconds = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        const std::int64_t gameThrows = PlayGame(flow, players, minPot);
        const auto played = Clock::now();
        benchmark::DoNotOptimize(DealAndScore(gameThrows, draw));
        const auto dealt = Clock::now();
        flowSeconds += std::chrono::duration<double>(played - start).count();
        bareSeconds += std::chrono::duration<double>(dealt - played).count();
        state.SetIterationTime(std::chrono::duration<double>(played - start).count());
        ++games;
        throws += gameThrows;
    }
    state.counters["games/s"] = static_cast<double>(games) / flowSeconds;
    state.counters["throws/game"] = static_cast<double>(throws) / static_cast<double>(games);
    state.counters["flow_ns/throw"] = flowSeconds * 1e9 / static_cast<double>(throws);
    state.counters["bare_ns/throw"] = bareSeconds * 1e9 / static_cast<double>(throws);
    state.counters["flow/bare"] = flowSeconds / bareSeconds;
}
BENCHMARK(BM_FlowGames)
    ->ArgNames({"players", "minPot"})
    ->ArgsProduct({{2, 3, 4}, {0, 100}})
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
