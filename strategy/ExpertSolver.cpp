/*
 * Finds each state's chance to win by sweeping over all states until a whole sweep changes the
 * values by less than the tolerance. SweepGroups orders the states so that most of what a turn can
 * lead to is computed before it is read; what remains is read from the sweep before, which is why
 * sweeps repeat. Worker threads share each group in batches and meet at a barrier between reading
 * and writing the values, while thread 0 alone judges convergence and mixes the next start. The
 * same turn solving also serves to check single states and to compare the decisions two sets of
 * values lead to.
 */
#include "strategy/ExpertSolver.h"

#include "strategy/TurnBatch.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <barrier>
#include <cmath>
#include <optional>
#include <thread>

namespace {

struct TState {
    int Own;
    int Other;
    int OwnMinuses;
    int OtherMinuses;
};

// One step of a sweep: states computed together from the values before it. A group marked
// Repeat is solved again and again with the group after it until neither moves.
struct TGroup {
    std::vector<TState> States;
    // Set on the first group of a pair only; the solver then takes the group after it as the
    // partner.
    bool Repeat = false;
};

// The groups of states in sweep order: by sum of both totals, then by both minus counts, from
// the top; within that, the states whose zero throw stays in the group come last.
std::vector<TGroup> SweepGroups(const TExpertModel& model, int floor) {
    std::vector<TGroup> groups;
    // Both totals are at least the floor, so no smaller sum can occur.
    const int lowest = 2 * floor;
    const int totalSteps = model.TotalSteps();
    const int minusCounts = model.MinusCounts();
    // An accepted bank without an overtaking penalty raises the sum, so going from the highest sum
    // down lets it read a value of this sweep. Penalties lower the sum and lead to groups not yet
    // reached, whose values are still those of the sweep before.
    for (int sum = 2 * (totalSteps - 1); sum >= lowest; --sum) {
        for (int minuses = 2 * (minusCounts - 1); minuses >= 0; --minuses) {
            // Where a zero throw from the state leads, when that is a state of this group.
            const auto inGroup = [&](const TState& s) {
                const TZeroTarget z = model.ZeroTarget(s.Own, s.OwnMinuses);
                // The other player moves next, so the roles swap: its total and minuses become
                // Own, and the mover's become Other.
                const TState next{s.Other, z.Total, s.OtherMinuses, z.Minuses};
                const bool same =
                    next.Own + next.Other == sum && next.OwnMinuses + next.OtherMinuses == minuses;
                return same ? std::optional<TState>(next) : std::nullopt;
            };
            TGroup first;
            TGroup after;
            TGroup lower;
            TGroup upper;
            // The bounds keep both totals between the floor and totalSteps - 1: with 10 steps,
            // floor 0 and sum 12, own runs from 3 to 9.
            for (int own = std::max(floor, sum - (totalSteps - 1));
                 own <= std::min(totalSteps - 1, sum - floor); ++own) {
                for (int ownMinuses = 0; ownMinuses < minusCounts; ++ownMinuses) {
                    const int otherMinuses = minuses - ownMinuses;
                    if (otherMinuses < 0 || otherMinuses >= minusCounts) {
                        continue;
                    }
                    const TState s{own, sum - own, ownMinuses, otherMinuses};
                    const std::optional<TState> next = inGroup(s);
                    if (!next) {
                        first.States.push_back(s);
                    } else if (!inGroup(*next)) {
                        // The zero throw leads to a state in `first`, so this one has to wait
                        // until that group is written.
                        after.States.push_back(s);
                    } else {
                        // Two states that hand the move to each other without a minus: one
                        // half first, so that the other reads it fresh.
                        (s.Own < s.Other ? lower : upper).States.push_back(s);
                    }
                }
            }
            for (TGroup* group : {&first, &after}) {
                if (!group->States.empty()) {
                    groups.push_back(std::move(*group));
                }
            }
            // Both halves are pushed even when one is empty, because the solver takes the group at
            // g + 1 for the partner without looking.
            if (!lower.States.empty() || !upper.States.empty()) {
                lower.Repeat = true;
                groups.push_back(std::move(lower));
                groups.push_back(std::move(upper));
            }
        }
    }
    return groups;
}

// Without a Cancel flag a solve cannot be cancelled.
bool Cancelled(const TSolveOptions& options) {
    return options.Cancel != nullptr && options.Cancel->load();
}

// Runs work(t) for t = 0 .. threads - 1 at once, the calling thread taking t = 0.
template <typename Work> void RunOnThreads(int threads, const Work& work) {
    std::vector<std::thread> pool;
    for (int t = 1; t < threads; ++t) {
        // Each thread gets its own copy of `work`, but what the callable captured by reference
        // stays shared. The joins below keep the caller's locals alive for as long as a thread
        // uses them.
        pool.emplace_back(work, t);
    }
    work(0);
    for (std::thread& thread : pool) {
        thread.join();
    }
}

// Anderson mixing of the last sweeps: from the starts x and results g of the sweeps, the next
// start is the combination of the results whose combined change is least. Deterministic: every
// sum is taken in one order on one thread.
class TMixer {
public:
    // The depth is the number of past differences kept; Mix needs at least 1, since it drops the
    // oldest one when the list is full.
    explicit TMixer(int depth) : depth_(depth) {}

    // Clears the last sweep as well as the differences, so the next Mix has nothing to compare
    // with and leaves its result as it is.
    void Forget() {
        diffChange_.clear();
        diffResult_.clear();
        lastChange_.clear();
        lastResult_.clear();
    }

    // `start` is the start of the sweep just done, `result` what it gave; becomes the next start.
    void Mix(const std::vector<double>& start, std::vector<double>& result) {
        // In one dimension, starts 0 and 0.4 with results 0.4 and 0.6 have changes 0.4 and 0.2.
        // The differences are -0.2 in change and 0.2 in result, so gamma is 0.2 * -0.2 / 0.04 = -1
        // and the next start is 0.6 + 0.2 = 0.8. That is the fixed point of 0.4 + x / 2, the map
        // behind these numbers.
        const std::size_t n = result.size();
        std::vector<double> change(n);
        for (std::size_t k = 0; k < n; ++k) {
            change[k] = result[k] - start[k];
        }
        if (!lastChange_.empty()) {
            if (static_cast<int>(diffChange_.size()) == depth_) {
                diffChange_.erase(diffChange_.begin());
                diffResult_.erase(diffResult_.begin());
            }
            std::vector<double> dc(n);
            std::vector<double> dr(n);
            for (std::size_t k = 0; k < n; ++k) {
                dc[k] = change[k] - lastChange_[k];
                dr[k] = result[k] - lastResult_[k];
            }
            diffChange_.push_back(std::move(dc));
            diffResult_.push_back(std::move(dr));
        }
        // Saved before `result` is overwritten below: the next differences must compare what the
        // sweeps really gave, not the mixed starts.
        lastChange_ = change;
        lastResult_ = result;
        const std::size_t m = diffChange_.size();
        if (m == 0) {
            return;
        }
        // The least squares of change - sum gamma_i diffChange_i, by its normal equations.
        std::vector<double> a(m * m);
        std::vector<double> gamma(m);
        double trace = 0;
        for (std::size_t p = 0; p < m; ++p) {
            for (std::size_t q = 0; q < m; ++q) {
                a[p * m + q] = Dot(diffChange_[p], diffChange_[q]);
            }
            gamma[p] = Dot(diffChange_[p], change);
            trace += a[p * m + p];
        }
        // With no difference between the changes there is nothing to fit. The negated test also
        // catches NaN, and the plain result stands.
        if (!(trace > 0)) {
            return;
        }
        for (std::size_t p = 0; p < m; ++p) {
            // Nearly parallel differences make the matrix almost singular. This small addition,
            // scaled to the matrix, keeps the pivots away from zero, as the elimination below
            // swaps no rows.
            a[p * m + p] += 1e-12 * trace;
        }
        for (std::size_t c = 0; c < m; ++c) {
            for (std::size_t r = c + 1; r < m; ++r) {
                const double f = a[r * m + c] / a[c * m + c];
                for (std::size_t q = c; q < m; ++q) {
                    a[r * m + q] -= f * a[c * m + q];
                }
                gamma[r] -= f * gamma[c];
            }
        }
        // Back substitution from the last row up, overwriting gamma in place: the entries after c
        // are already solutions when row c reads them.
        for (std::size_t c = m; c-- > 0;) {
            double sum = gamma[c];
            for (std::size_t q = c + 1; q < m; ++q) {
                sum -= a[c * m + q] * gamma[q];
            }
            gamma[c] = sum / a[c * m + c];
        }
        for (std::size_t k = 0; k < n; ++k) {
            double v = result[k];
            for (std::size_t p = 0; p < m; ++p) {
                // A value that no sweep changes has a zero difference here, so mixing leaves
                // states below the floor as they were.
                v -= gamma[p] * diffResult_[p][k];
            }
            result[k] = v;
        }
    }

private:
    static double Dot(const std::vector<double>& a, const std::vector<double>& b) {
        double sum = 0;
        for (std::size_t k = 0; k < a.size(); ++k) {
            sum += a[k] * b[k];
        }
        return sum;
    }

    int depth_;
    std::vector<std::vector<double>> diffChange_;
    std::vector<std::vector<double>> diffResult_;
    std::vector<double> lastChange_;
    std::vector<double> lastResult_;
};

} // namespace

TSolveReport SolveTwoPlayer(const TExpertModel& model, std::vector<double>& values,
                            const TSolveOptions& options) {
    // Values already present are kept as the starting point; only added entries begin at one half.
    values.resize(model.StateCount(), 0.5);
    if (Cancelled(options)) {
        TSolveReport cancelled;
        cancelled.Cancelled = true;
        return cancelled;
    }
    const TBankTargets targets(model, std::max(0, options.Floor));
    const auto groups = SweepGroups(model, std::max(0, options.Floor));
    const int totalSteps = model.TotalSteps();
    const int minusCounts = model.MinusCounts();
    const int threads = std::max(1, options.Threads);
    std::size_t largest = 0;
    for (const TGroup& group : groups) {
        largest = std::max(largest, group.States.size());
    }
    // Indexed by position in the current group, so room for the largest group serves them all.
    std::vector<double> fresh(largest);
    // One slot per thread, so the threads can report their changes without a lock.
    std::vector<double> change(static_cast<std::size_t>(threads));
    std::vector<double> start;
    TMixer mixer(std::max(0, options.Mixing));
    bool mixing = false;
    double lastChange = 1;
    double settle = 0; // a repeated pair is solved until it moves by less than this
    // Reads the live values, so a group sees what earlier groups of the same sweep wrote.
    const auto value = [&values](std::size_t index) { return values[index]; };

    TSolveReport report;
    std::atomic<bool> done{false};
    std::atomic<bool> again{false};
    // Every thread must arrive equally often, or the others wait for good. All branches around an
    // arrival therefore depend on values that are the same for all threads.
    std::barrier sync(threads);
    const auto work = [&](int t) {
        constexpr std::size_t Lanes = TTurnBatch::Lanes;
        TTurnBatch batch;
        std::array<std::vector<double>, TTurnBatch::Lanes> banks;
        std::array<TBatchTurn, TTurnBatch::Lanes> turns;
        // With 3 threads, thread 1 takes batches 1, 4, 7 and so on of a group.
        const std::size_t stride = static_cast<std::size_t>(threads) * Lanes;
        const std::size_t begin = static_cast<std::size_t>(t) * Lanes;
        // Solves one group into the values; gives the largest change among this thread's states.
        const auto solve = [&](const std::vector<TState>& group) {
            // Neighbours in a group have nearly the same own total, so a batch of them has
            // nearly the same number of pots. The threads take the batches in turn: a fixed
            // share, and as long as any other, as the own totals rise.
            for (std::size_t first = begin; first < group.size(); first += stride) {
                const int count =
                    static_cast<int>(std::min<std::size_t>(Lanes, group.size() - first));
                for (int lane = 0; lane < count; ++lane) {
                    const TState& s = group[first + static_cast<std::size_t>(lane)];
                    const auto after = [&](int pot) { return targets(s.Own, s.Other, pot); };
                    auto& bank = banks[static_cast<std::size_t>(lane)];
                    // This call resizes the lane's bank, so its data pointer is taken only
                    // afterwards. The vector then has to stay untouched until the batch is solved.
                    const double zero = ExpertTurnEnds(model, bank, s.Own, s.Other, s.OwnMinuses,
                                                       s.OtherMinuses, value, after);
                    turns[static_cast<std::size_t>(lane)] =
                        TBatchTurn{totalSteps - s.Own, bank.data(), zero};
                }
                batch.Solve(turns.data(), count, 1.0);
                for (int lane = 0; lane < count; ++lane) {
                    // A state's value is that of throwing at pot 0 with all 5 cards, since nothing
                    // can be banked yet.
                    fresh[first + static_cast<std::size_t>(lane)] = batch.ThrowValue(lane, 0, 5);
                }
            }
            // No value may change while another thread still reads for this group, so results wait
            // in `fresh` until all have arrived.
            sync.arrive_and_wait();
            double moved = 0;
            for (std::size_t first = begin; first < group.size(); first += stride) {
                for (std::size_t k = first; k < std::min(group.size(), first + Lanes); ++k) {
                    const TState& s = group[k];
                    double& v = values[TExpertModel::ExpertStateIndex(
                        totalSteps, minusCounts, s.Own, s.Other, s.OwnMinuses, s.OtherMinuses)];
                    moved = std::max(moved, std::abs(fresh[k] - v));
                    v = fresh[k];
                }
            }
            // Keeps a thread from starting the next group before the others have written this one.
            // An empty group passes both barriers too, which keeps the arrivals even.
            sync.arrive_and_wait();
            return moved;
        };
        while (!done.load()) {
            for (std::size_t g = 0; g < groups.size(); ++g) {
                if (!groups[g].Repeat) {
                    solve(groups[g].States);
                    continue;
                }
                // The cap ends the rounds of a pair that will not settle; the next sweep takes it
                // up again.
                for (int round = 0; round < 1000; ++round) {
                    const double lowerMoved = solve(groups[g].States);
                    change[static_cast<std::size_t>(t)] =
                        std::max(lowerMoved, solve(groups[g + 1].States));
                    // Thread 0 may read the slots only once all are filled, and the second barrier
                    // holds the others back until `again` is stored. All threads then leave the
                    // loop in the same round.
                    sync.arrive_and_wait();
                    if (t == 0) {
                        again.store(*std::max_element(change.begin(), change.end()) >= settle);
                    }
                    sync.arrive_and_wait();
                    if (!again.load()) {
                        break;
                    }
                }
                // Steps over the partner group, which was solved in the rounds above.
                ++g;
            }
            // The other threads go straight to the barrier at the end of the sweep, so thread 0
            // can read and rewrite the values, `start` and `settle` without a lock.
            if (t == 0) {
                ++report.Sweeps;
                double moved = 0;
                for (std::size_t k = 0; k < values.size(); ++k) {
                    // Measured against the start of the sweep, which may be a mixed one, and over
                    // all values, so changes from repeated rounds count once.
                    moved = std::max(moved, std::abs(values[k] - start[k]));
                }
                report.LastChange = moved;
                report.Converged = moved < options.Tolerance;
                if (options.Progress) {
                    options.Progress(report.Sweeps, moved);
                }
                // Convergence takes precedence: a cancel that arrives during the last sweep does
                // not discard a finished solve.
                report.Cancelled = !report.Converged && Cancelled(options);
                // Stopping skips the mixing, so the values handed back are what the last sweep
                // computed and not an extrapolation.
                if (report.Converged || report.Cancelled || report.Sweeps >= options.MaxSweeps) {
                    done.store(true);
                } else {
                    if (options.Mixing > 0 && moved < options.MixFrom) {
                        // A sweep that moved the values more than twice as much as the one
                        // before means the choices are still settling: begin the mixing again
                        // from here. (Near the end the change zig-zags by less than that, and
                        // starting afresh at each rise slowed the long games' solves most.)
                        if (mixing && moved >= 2 * lastChange) {
                            mixer.Forget();
                        }
                        mixing = true;
                        mixer.Mix(start, values);
                    }
                    lastChange = moved;
                    // Pairs are solved only a thousand times finer than the sweep still moves:
                    // after a change of 0.01 with a tolerance of 1e-6, they settle at 1e-5. Finer
                    // rounds would be wasted while the values around them still shift.
                    settle = std::max(options.Tolerance, moved) * 1e-3;
                    // Taken after any mixing, so the next sweep is measured from where it really
                    // begins.
                    start = values;
                }
            }
            sync.arrive_and_wait();
        }
    };
    start = values;
    // No sweep has been measured yet, so the first one uses the finest limit.
    settle = options.Tolerance * 1e-3;
    RunOnThreads(threads, work);
    return report;
}

// Gives a table only from a converged solve; a cancelled one, or one that ran out of sweeps, gives
// none.
std::optional<TExpertTable> SolveExpertTable(const TRules& rules,
                                             const std::function<void(double)>& progress,
                                             const std::atomic<bool>* cancel, int threads) {
    TSolveOptions options;
    // hardware_concurrency may return 0 when the count is unknown, hence the lower bound of 1.
    options.Threads =
        threads > 0 ? threads : static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    options.Cancel = cancel;
    // The largest change falls about evenly on a logarithmic scale, from 1/2 at the first
    // sweeps to the tolerance at the last.
    double done = 0;
    options.Progress = [&](int, double change) {
        // With a tolerance of 5e-7, a change of 5e-4 gives log(1e-3) / log(1e-6) = 0.5. Raising
        // the change to at least the tolerance avoids the logarithm of 0.
        const double fraction =
            std::log(std::max(change, options.Tolerance) / 0.5) / std::log(options.Tolerance / 0.5);
        // Changes can rise again between sweeps; keeping the maximum stops the reported progress
        // from going back.
        done = std::max(done, std::clamp(fraction, 0.0, 1.0));
        if (progress) {
            progress(done);
        }
    };
    const TExpertModel model(rules);
    std::vector<double> values(model.StateCount(), 0.5);
    const TSolveReport report = SolveTwoPlayer(model, values, options);
    if (!report.Converged) {
        return std::nullopt;
    }
    return TExpertTable::FromValues(rules, values);
}

// Solves one turn from the given values without storing anything. At a fixed point the result
// equals the state's own entry, so the gap between them shows how well the values are solved.
double BellmanValue(const TExpertModel& model, const std::vector<double>& values, int own,
                    int other, int ownMinuses, int otherMinuses) {
    TTurnSolver solver;
    std::vector<double> bank;
    const auto value = [&values](std::size_t index) { return values[index]; };
    const auto after = [&model, own, other](int pot) {
        return model.OtherAfterBank(own, other, pot);
    };
    return SolveExpertTurn(model, solver, bank, own, other, ownMinuses, otherMinuses, value, after);
}

TDecisionAgreement CompareDecisions(const TExpertModel& model, const std::vector<double>& exact,
                                    const std::vector<double>& rounded, int threads) {
    threads = std::max(1, threads);
    const int totalSteps = model.TotalSteps();
    const int minusCounts = model.MinusCounts();
    // Each thread counts in its own part, and the parts are added up after the threads have
    // joined.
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
        for (int own = t; own < totalSteps; own += threads) {
            const int steps = totalSteps - own;
            const std::size_t first = model.StateIndex(own, 0, 0, 0);
            // For the last own total this equals StateCount, so it serves as an end but never as
            // an index.
            const std::size_t end = model.StateIndex(own + 1, 0, 0, 0);
            for (std::size_t index = first; index < end; index += Lanes) {
                const int count = static_cast<int>(std::min<std::size_t>(Lanes, end - index));
                for (int lane = 0; lane < count; ++lane) {
                    const auto l = static_cast<std::size_t>(lane);
                    // Undoes StateIndex within one own total: with 3 minus counts, rest 23 is
                    // other 2, own minuses 1 and other minuses 2, as 2 * 9 + 1 * 3 + 2 = 23.
                    const int rest = static_cast<int>(index + l - first);
                    const int other = rest / (minusCounts * minusCounts);
                    const int ownMinuses = rest / minusCounts % minusCounts;
                    const int otherMinuses = rest % minusCounts;
                    const auto after = [&model, own, other](int pot) {
                        return model.OtherAfterBank(own, other, pot);
                    };
                    // Bank is filled in after the call, because ExpertTurnEnds may move the
                    // vector's memory when it resizes it.
                    exactTurns[l] =
                        TBatchTurn{steps, nullptr,
                                   ExpertTurnEnds(model, exactBanks[l], own, other, ownMinuses,
                                                  otherMinuses, exactValue, after)};
                    exactTurns[l].Bank = exactBanks[l].data();
                    roundedTurns[l] =
                        TBatchTurn{steps, nullptr,
                                   ExpertTurnEnds(model, roundedBanks[l], own, other, ownMinuses,
                                                  otherMinuses, roundedValue, after)};
                    roundedTurns[l].Bank = roundedBanks[l].data();
                }
                exactBatch.Solve(exactTurns.data(), count, 1.0);
                roundedBatch.Solve(roundedTurns.data(), count, 1.0);
                for (int lane = 0; lane < count; ++lane) {
                    const auto l = static_cast<std::size_t>(lane);
                    for (int pot = 1; pot < steps; ++pot) {
                        const auto p = static_cast<std::size_t>(pot);
                        // The gates depend on the rules alone, so a pot refused here is refused
                        // for the rounded values too. Such a pot leaves no choice to count.
                        if (exactBanks[l][p] == NoBank) {
                            continue;
                        }
                        for (int free = 1; free <= 5; ++free) {
                            const bool exactBank =
                                exactBanks[l][p] >= exactBatch.ThrowValue(lane, pot, free);
                            // Ties bank on both sides, as in ReckonExpertChoices, so the counts
                            // reflect the decisions made in play.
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
