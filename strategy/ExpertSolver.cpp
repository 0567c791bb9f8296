#include "strategy/ExpertSolver.h"

#include "strategy/TurnBatch.h"

#include <algorithm>
#include <array>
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

// Runs work(t) for t = 0 .. threads - 1 at once, the calling thread taking t = 0.
template <typename Work> void RunOnThreads(int threads, const Work& work) {
    std::vector<std::thread> pool;
    for (int t = 1; t < threads; ++t) {
        pool.emplace_back(work, t);
    }
    work(0);
    for (std::thread& thread : pool) {
        thread.join();
    }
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
        constexpr std::size_t Lanes = TTurnBatch::Lanes;
        TTurnBatch batch;
        std::array<std::vector<double>, TTurnBatch::Lanes> banks;
        std::array<TBatchTurn, TTurnBatch::Lanes> turns;
        while (!done.load()) {
            double largestChange = 0;
            for (const auto& group : groups) {
                // Neighbours in a group have nearly the same own total, so a batch of them has
                // nearly the same number of pots. The threads take the batches in turn: a
                // fixed share, and as long as any other, as the own totals rise.
                const std::size_t stride = static_cast<std::size_t>(threads) * Lanes;
                const std::size_t start = static_cast<std::size_t>(t) * Lanes;
                for (std::size_t first = start; first < group.size(); first += stride) {
                    const int count =
                        static_cast<int>(std::min<std::size_t>(Lanes, group.size() - first));
                    for (int lane = 0; lane < count; ++lane) {
                        const TState& s = group[first + static_cast<std::size_t>(lane)];
                        const auto after = [&](int pot) { return targets(s.Own, s.Other, pot); };
                        auto& bank = banks[static_cast<std::size_t>(lane)];
                        const double zero = ExpertTurnEnds(bank, s.Own, s.Other, s.OwnMinuses,
                                                           s.OtherMinuses, value, after);
                        turns[static_cast<std::size_t>(lane)] =
                            TBatchTurn{TotalSteps - s.Own, bank.data(), zero};
                    }
                    batch.Solve(turns.data(), count, 1.0);
                    for (int lane = 0; lane < count; ++lane) {
                        fresh[first + static_cast<std::size_t>(lane)] =
                            batch.ThrowValue(lane, 0, 5);
                    }
                }
                sync.arrive_and_wait();
                for (std::size_t first = start; first < group.size(); first += stride) {
                    for (std::size_t k = first; k < std::min(group.size(), first + Lanes); ++k) {
                        const TState& s = group[k];
                        double& v =
                            values[StateIndex(s.Own, s.Other, s.OwnMinuses, s.OtherMinuses)];
                        largestChange = std::max(largestChange, std::abs(fresh[k] - v));
                        v = fresh[k];
                    }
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
    RunOnThreads(threads, work);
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
                                    const std::vector<double>& rounded, int threads) {
    threads = std::max(1, threads);
    std::vector<TDecisionAgreement> parts(static_cast<std::size_t>(threads));
    const auto work = [&](int t) {
        constexpr int Lanes = TTurnBatch::Lanes;
        const auto exactValue = [&exact](std::size_t index) { return exact[index]; };
        const auto roundedValue = [&rounded](std::size_t index) { return rounded[index]; };
        TTurnBatch exactBatch;
        TTurnBatch roundedBatch;
        std::array<std::vector<double>, Lanes> exactBanks;
        std::array<std::vector<double>, Lanes> roundedBanks;
        std::array<TBatchTurn, Lanes> exactTurns;
        std::array<TBatchTurn, Lanes> roundedTurns;
        TDecisionAgreement& agreement = parts[static_cast<std::size_t>(t)];
        // The states of one own total lie together and have the same number of pots.
        for (int own = t; own < TotalSteps; own += threads) {
            const int steps = TotalSteps - own;
            const std::size_t first = StateIndex(own, 0, 0, 0);
            const std::size_t end = StateIndex(own + 1, 0, 0, 0);
            for (std::size_t index = first; index < end; index += Lanes) {
                const int count = static_cast<int>(std::min<std::size_t>(Lanes, end - index));
                for (int lane = 0; lane < count; ++lane) {
                    const auto l = static_cast<std::size_t>(lane);
                    const int rest = static_cast<int>(index + l - first);
                    const int other = rest / (MinusCounts * MinusCounts);
                    const int ownMinuses = rest / MinusCounts % MinusCounts;
                    const int otherMinuses = rest % MinusCounts;
                    const auto after = [own, other](int pot) {
                        return OtherAfterBank(own, other, pot);
                    };
                    exactTurns[l] = TBatchTurn{steps, nullptr,
                                               ExpertTurnEnds(exactBanks[l], own, other, ownMinuses,
                                                              otherMinuses, exactValue, after)};
                    exactTurns[l].Bank = exactBanks[l].data();
                    roundedTurns[l] =
                        TBatchTurn{steps, nullptr,
                                   ExpertTurnEnds(roundedBanks[l], own, other, ownMinuses,
                                                  otherMinuses, roundedValue, after)};
                    roundedTurns[l].Bank = roundedBanks[l].data();
                }
                exactBatch.Solve(exactTurns.data(), count, 1.0);
                roundedBatch.Solve(roundedTurns.data(), count, 1.0);
                for (int lane = 0; lane < count; ++lane) {
                    const auto l = static_cast<std::size_t>(lane);
                    for (int pot = 1; pot < steps; ++pot) {
                        const auto p = static_cast<std::size_t>(pot);
                        if (exactBanks[l][p] == NoBank) {
                            continue;
                        }
                        for (int free = 1; free <= 5; ++free) {
                            const bool exactBank =
                                exactBanks[l][p] >= exactBatch.ThrowValue(lane, pot, free);
                            const bool roundedBank =
                                roundedBanks[l][p] >= roundedBatch.ThrowValue(lane, pot, free);
                            ++agreement.Choices;
                            agreement.Differ += exactBank != roundedBank ? 1 : 0;
                        }
                    }
                }
            }
        }
    };
    RunOnThreads(threads, work);
    TDecisionAgreement total;
    for (const TDecisionAgreement& part : parts) {
        total.Choices += part.Choices;
        total.Differ += part.Differ;
    }
    return total;
}
