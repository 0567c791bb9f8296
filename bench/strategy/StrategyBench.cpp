// The cost of an Expert decision (over positions met in real games, the most expensive one, and
// the first in a state, which reckons its turn), of loading the Expert table, of the first sweeps
// of the solver, and of self-play through the turn flow.
#include "engine/TurnFlow.h"
#include "strategy/ExpertChoices.h"
#include "strategy/ExpertSolver.h"
#include "strategy/SelfPlay.h"
#include "strategy/Strategy.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <mutex>
#include <vector>

namespace {

const TExpertTable& Table() {
    static const TExpertTableLoad load = LoadExpertTable(JORVALEN_SOURCE_TABLE, TRules::Designed());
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

// The first decision in a state: the whole turn reckoned against the table, here the longest
// turn (from a total of 0). Every later decision in the state reads the choice kept.
void BM_ExpertFirstDecisionInAState(benchmark::State& state) {
    std::vector<std::uint8_t> row(static_cast<std::size_t>(Table().Model().TotalSteps()));
    for (auto _ : state) {
        ReckonExpertChoices(Table(), 0, 0, 0, 0, row.data());
        benchmark::DoNotOptimize(row.data());
    }
}
BENCHMARK(BM_ExpertFirstDecisionInAState);

void BM_LoadExpertTable(benchmark::State& state) {
    for (auto _ : state) {
        const TExpertTableLoad load = LoadExpertTable(JORVALEN_SOURCE_TABLE, TRules::Designed());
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
    const TExpertModel model(TRules::Designed());
    for (auto _ : state) {
        std::vector<double> values(model.StateCount(), 0.5);
        benchmark::DoNotOptimize(SolveTwoPlayer(model, values, options).Sweeps);
    }
}
BENCHMARK(BM_SolveThreeSweeps)->Unit(benchmark::kSecond)->Iterations(2);

// The whole solve as jorvalen-solve runs it, on 2 threads; the table it makes must be the shipped
// one byte for byte. Wall time is what a player waits for; the processor time is in the counter.
void BM_FullSolve(benchmark::State& state) {
    std::ifstream file(JORVALEN_SOURCE_TABLE, std::ios::binary);
    const std::vector<unsigned char> shipped((std::istreambuf_iterator<char>(file)),
                                             std::istreambuf_iterator<char>());
    TSolveReport report;
    const TExpertModel model(TRules::Designed());
    for (auto _ : state) {
        std::vector<double> values(model.StateCount(), 0.5);
        TSolveOptions options;
        options.Threads = static_cast<int>(state.range(0));
        report = SolveTwoPlayer(model, values, options);
        state.PauseTiming();
        if (!report.Converged ||
            EncodeExpertTable(TExpertTable::FromValues(model.Rules(), values)) != shipped) {
            state.SkipWithError("the solve does not give the shipped table");
        }
        state.ResumeTiming();
    }
    state.counters["sweeps"] = report.Sweeps;
}
BENCHMARK(BM_FullSolve)->Arg(2)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

// The whole solve of the longest preset, a game to 2000 (four times the states of the designed
// game, each turn twice as long), on 2 threads, as the program solves it in the background.
void BM_FullSolveLongGame(benchmark::State& state) {
    const TRulesPresetInfo* preset = FindRulesPreset("long");
    const TExpertModel model(preset->Rules);
    TSolveReport report;
    for (auto _ : state) {
        std::vector<double> values(model.StateCount(), 0.5);
        TSolveOptions options;
        options.Threads = static_cast<int>(state.range(0));
        report = SolveTwoPlayer(model, values, options);
        if (!report.Converged) {
            state.SkipWithError("the solve of the long game does not converge");
        }
    }
    state.counters["sweeps"] = report.Sweeps;
    state.counters["states"] = static_cast<double>(model.StateCount());
}
BENCHMARK(BM_FullSolveLongGame)->Arg(2)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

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

// Expert against Good, seats swapped every game, as jorvalen-sim plays them. The Expert's choices
// are kept in the table from game to game; the games before the timing reckon the turns of the
// states most games meet, as the first seconds of a long run do.
std::vector<IStrategy*> ExpertAndGood(IStrategy* expert, IStrategy* good, std::uint64_t game) {
    return game % 2 == 0 ? std::vector<IStrategy*>{expert, good}
                         : std::vector<IStrategy*>{good, expert};
}

void BM_SelfPlayExpertVsGood(benchmark::State& state) {
    static std::atomic<std::uint64_t> next{0};
    auto expert = MakeStrategy(TPlayedBy::ComputerExpert, &Table(), 0);
    auto good = MakeStrategy(TPlayedBy::ComputerGood, nullptr, 0);
    static std::once_flag warmed;
    std::call_once(warmed, [&] {
        for (std::uint64_t game = 0; game < 50'000; ++game) {
            PlaySelfGame(ExpertAndGood(expert.get(), good.get(), game), MixSeed(3, game));
        }
    });
    for (auto _ : state) {
        const std::uint64_t game = next++;
        benchmark::DoNotOptimize(
            PlaySelfGame(ExpertAndGood(expert.get(), good.get(), game), MixSeed(2, game)).Winner);
    }
    state.counters["games"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SelfPlayExpertVsGood)->Threads(1)->Threads(2)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
