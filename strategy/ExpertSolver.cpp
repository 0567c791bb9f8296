#include "strategy/ExpertSolver.h"

#include <algorithm>
#include <atomic>
#include <barrier>
#include <cmath>
#include <thread>

namespace {

struct TState {
    int Own;
    int Other;
    int OwnMinuses;
    int OtherMinuses;
};

// The groups of states in sweep order.
std::vector<std::vector<TState>> SweepGroups(int floor) {
    std::vector<std::vector<TState>> groups;
    const int lowest = 2 * floor;
    for (int sum = 2 * (TotalSteps - 1); sum >= lowest; --sum) {
        for (int minuses = 2 * (MinusCounts - 1); minuses >= 0; --minuses) {
            std::vector<TState> group;
            for (int own = std::max(floor, sum - (TotalSteps - 1));
                 own <= std::min(TotalSteps - 1, sum - floor); ++own) {
                for (int ownMinuses = 0; ownMinuses < MinusCounts; ++ownMinuses) {
                    const int otherMinuses = minuses - ownMinuses;
                    if (otherMinuses >= 0 && otherMinuses < MinusCounts) {
                        group.push_back(TState{own, sum - own, ownMinuses, otherMinuses});
                    }
                }
            }
            if (!group.empty()) {
                groups.push_back(std::move(group));
            }
        }
    }
    return groups;
}

} // namespace

TSolveReport SolveTwoPlayer(std::vector<double>& values, const TSolveOptions& options) {
    values.resize(ExpertStateCount, 0.5);
    const TBankTargets targets(std::max(0, options.Floor));
    const auto groups = SweepGroups(std::max(0, options.Floor));
    const int threads = std::max(1, options.Threads);
    std::size_t largest = 0;
    for (const auto& group : groups) {
        largest = std::max(largest, group.size());
    }
    std::vector<double> fresh(largest);
    std::vector<double> change(static_cast<std::size_t>(threads));
    const auto value = [&values](std::size_t index) { return values[index]; };

    TSolveReport report;
    std::atomic<bool> done{false};
    std::barrier sync(threads);
    const auto work = [&](int t) {
        TTurnSolver solver;
        std::vector<double> bank;
        while (!done.load()) {
            double largestChange = 0;
            for (const auto& group : groups) {
                // A fixed share of each group per thread.
                const std::size_t begin = group.size() * static_cast<std::size_t>(t) / threads;
                const std::size_t end = group.size() * static_cast<std::size_t>(t + 1) / threads;
                for (std::size_t k = begin; k < end; ++k) {
                    const TState& s = group[k];
                    const auto after = [&](int pot) { return targets(s.Own, s.Other, pot); };
                    fresh[k] = SolveExpertTurn(solver, bank, s.Own, s.Other, s.OwnMinuses,
                                               s.OtherMinuses, value, after);
                }
                sync.arrive_and_wait();
                for (std::size_t k = begin; k < end; ++k) {
                    const TState& s = group[k];
                    double& v = values[StateIndex(s.Own, s.Other, s.OwnMinuses, s.OtherMinuses)];
                    largestChange = std::max(largestChange, std::abs(fresh[k] - v));
                    v = fresh[k];
                }
                sync.arrive_and_wait();
            }
            change[static_cast<std::size_t>(t)] = largestChange;
            sync.arrive_and_wait();
            if (t == 0) {
                ++report.Sweeps;
                report.LastChange = *std::max_element(change.begin(), change.end());
                report.Converged = report.LastChange < options.Tolerance;
                if (options.Progress) {
                    options.Progress(report.Sweeps, report.LastChange);
                }
                if (report.Converged || report.Sweeps >= options.MaxSweeps) {
                    done.store(true);
                }
            }
            sync.arrive_and_wait();
        }
    };
    std::vector<std::thread> pool;
    for (int t = 1; t < threads; ++t) {
        pool.emplace_back(work, t);
    }
    work(0);
    for (std::thread& thread : pool) {
        thread.join();
    }
    return report;
}

double BellmanValue(const std::vector<double>& values, int own, int other, int ownMinuses,
                    int otherMinuses) {
    TTurnSolver solver;
    std::vector<double> bank;
    const auto value = [&values](std::size_t index) { return values[index]; };
    const auto after = [own, other](int pot) { return OtherAfterBank(own, other, pot); };
    return SolveExpertTurn(solver, bank, own, other, ownMinuses, otherMinuses, value, after);
}

TDecisionAgreement CompareDecisions(const std::vector<double>& exact,
                                    const std::vector<double>& rounded) {
    TDecisionAgreement agreement;
    TTurnSolver exactSolver;
    TTurnSolver roundedSolver;
    std::vector<double> exactBank;
    std::vector<double> roundedBank;
    const auto exactValue = [&exact](std::size_t index) { return exact[index]; };
    const auto roundedValue = [&rounded](std::size_t index) { return rounded[index]; };
    for (int own = 0; own < TotalSteps; ++own) {
        for (int other = 0; other < TotalSteps; ++other) {
            const auto after = [own, other](int pot) { return OtherAfterBank(own, other, pot); };
            for (int m = 0; m < MinusCounts * MinusCounts; ++m) {
                const int ownMinuses = m / MinusCounts;
                const int otherMinuses = m % MinusCounts;
                SolveExpertTurn(exactSolver, exactBank, own, other, ownMinuses, otherMinuses,
                                exactValue, after);
                SolveExpertTurn(roundedSolver, roundedBank, own, other, ownMinuses, otherMinuses,
                                roundedValue, after);
                for (int pot = 1; pot < TotalSteps - own; ++pot) {
                    const auto p = static_cast<std::size_t>(pot);
                    if (exactBank[p] == NoBank) {
                        continue;
                    }
                    for (int free = 1; free <= 5; ++free) {
                        const bool exactBanks = exactBank[p] >= exactSolver.ThrowValue(pot, free);
                        const bool roundedBanks =
                            roundedBank[p] >= roundedSolver.ThrowValue(pot, free);
                        ++agreement.Choices;
                        agreement.Differ += exactBanks != roundedBanks ? 1 : 0;
                    }
                }
            }
        }
    }
    return agreement;
}
