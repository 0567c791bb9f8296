// The cost of an Expert decision (over positions met in real games, and the most expensive one),
// of loading the Expert table, and of self-play between Good players through the turn flow.
#include "engine/TurnFlow.h"
#include "strategy/ExpertSolver.h"
#include "strategy/SelfPlay.h"
#include "strategy/Strategy.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

const TExpertTable& Table() {
    static const TExpertTableLoad load = LoadExpertTable(JORVALEN_SOURCE_TABLE);
    if (!load.Table) {
        std::fprintf(stderr, "%s\n", load.Error.c_str());
        std::abort();
    }
    return *load.Table;
}

// Collects the positions at which an Expert decides with a bank on offer.
class TCollector : public IStrategy {
public:
    explicit TCollector(std::unique_ptr<IStrategy> inner) : inner_(std::move(inner)) {}
    TDecision Decide(const TTurnFlow& flow) override {
        if (flow.CanBank() && flow.BankVerdictNow() == SubmitOk) {
            positions.push_back(flow);
        }
        return inner_->Decide(flow);
    }
    std::vector<TTurnFlow> positions;

private:
    std::unique_ptr<IStrategy> inner_;
};

void BM_ExpertDecision(benchmark::State& state) {
    TCollector expert(MakeStrategy(TPlayedBy::ComputerExpert, &Table(), 0));
    auto good = MakeStrategy(TPlayedBy::ComputerGood, nullptr, 0);
    for (std::uint64_t game = 0; game < 50; ++game) {
        PlaySelfGame({&expert, good.get()}, MixSeed(3, game));
    }
    auto decider = MakeStrategy(TPlayedBy::ComputerExpert, &Table(), 0);
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(decider->Decide(expert.positions[i++ % expert.positions.size()]));
    }
    state.counters["positions"] = static_cast<double>(expert.positions.size());
}
BENCHMARK(BM_ExpertDecision)->Repetitions(5)->ReportAggregatesOnly(true);

// A long look-ahead: a first throw of 150 from a total of 0, so nearly every pot up to the win
// lies ahead.
void BM_ExpertDecisionWorstCase(benchmark::State& state) {
    TGameState game;
    TTurnFlow flow(game);
    flow.SetRecording(false);
    flow.SetDrawSource([] { return 4; }); // five Fives: 150, all five free again
    flow.Start(2, TPlayerNames{});
    flow.Throw();
    auto decider = MakeStrategy(TPlayedBy::ComputerExpert, &Table(), 0);
    for (auto _ : state) {
        benchmark::DoNotOptimize(decider->Decide(flow));
    }
}
BENCHMARK(BM_ExpertDecisionWorstCase);

void BM_LoadExpertTable(benchmark::State& state) {
    for (auto _ : state) {
        const TExpertTableLoad load = LoadExpertTable(JORVALEN_SOURCE_TABLE);
        if (!load.Table) {
            state.SkipWithError(load.Error.c_str());
            break;
        }
        benchmark::DoNotOptimize(load.Table.get());
    }
}
BENCHMARK(BM_LoadExpertTable)->Unit(benchmark::kMillisecond);

// Three sweeps of the full solve on one thread, from the values the tool starts with (the first
// sweeps of a solve: every state, every pot).
void BM_SolveThreeSweeps(benchmark::State& state) {
    TSolveOptions options;
    options.MaxSweeps = 3;
    for (auto _ : state) {
        std::vector<double> values(ExpertStateCount, 0.5);
        benchmark::DoNotOptimize(SolveTwoPlayer(values, options).Sweeps);
    }
}
BENCHMARK(BM_SolveThreeSweeps)->Unit(benchmark::kSecond)->Iterations(2);

// Good against Good, one game an iteration; run on 1 and 2 threads, games/s in the counter.
void BM_SelfPlayGoodVsGood(benchmark::State& state) {
    static std::atomic<std::uint64_t> next{0};
    auto a = MakeStrategy(TPlayedBy::ComputerGood, nullptr, 0);
    auto b = MakeStrategy(TPlayedBy::ComputerGood, nullptr, 0);
    for (auto _ : state) {
        benchmark::DoNotOptimize(PlaySelfGame({a.get(), b.get()}, MixSeed(1, next++)).Winner);
    }
    state.counters["games"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SelfPlayGoodVsGood)->Threads(1)->Threads(2)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
