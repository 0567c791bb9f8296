// Value iteration over every start-of-turn state of the two-player game. States are swept from
// the highest sum of both totals down (a bank raises the sum, so most values a state needs are
// already fresh), and within one sum from the most minuses down (a zero throw adds one). The
// states of one such group are computed together from the values before the group (Jacobi),
// which makes the result the same for any number of threads. A state whose zero throw stays in
// its group (no minus is counted) comes after the rest of the group, so that it reads their
// fresh values; where two such states hand the move to each other, the pair is solved to
// convergence on the spot. Between sweeps the last few sweeps are mixed (Anderson) to take out
// the slow echoes of the penalties, which lead back down to states already swept; the values
// handed back are those of a plain last sweep, which moved no value by more than the tolerance.
#pragma once

#include "strategy/ExpertModel.h"
#include "strategy/ExpertTable.h"

#include <atomic>
#include <optional>

#include <functional>
#include <vector>

struct TSolveOptions {
    /// Only states where both totals (in steps) are at least this are solved; the others keep
    /// the values they are given and serve as the boundary.
    int Floor = 0;
    /// Stop after the first sweep in which no value moved by more than this.
    double Tolerance = 1e-9;
    int Threads = 1;
    int MaxSweeps = 10000;
    /// How many earlier sweeps are mixed into the next start (0: plain sweeps).
    int Mixing = 5;
    /// Mixing begins once the largest change of a sweep falls below this.
    double MixFrom = 0.15;
    /// Called after every sweep with its number and largest change.
    std::function<void(int, double)> Progress;
    /// When set, read before every sweep: the solve stops and says it was cancelled.
    const std::atomic<bool>* Cancel = nullptr;
};

struct TSolveReport {
    int Sweeps = 0;
    double LastChange = 0;
    bool Converged = false;
    bool Cancelled = false;
};

/// Solves the game of `model` in place: `values` (StateCount of them) hold the start and the
/// boundary.
TSolveReport SolveTwoPlayer(const TExpertModel& model, std::vector<double>& values,
                            const TSolveOptions& options);

/// The whole Expert table of `rules` (which CheckRules passes), for a background solve: `progress`
/// hears the fraction done (0 to 1, never going back) after every sweep, and `cancel` (may be null)
/// stops the solve, which then gives nothing. `threads` 0 takes every core.
std::optional<TExpertTable> SolveExpertTable(const TRules& rules,
                                             const std::function<void(double)>& progress,
                                             const std::atomic<bool>* cancel, int threads = 0);

/// The value one turn gives a state, against `values` (the Bellman update of that state).
double BellmanValue(const TExpertModel& model, const std::vector<double>& values, int own,
                    int other, int ownMinuses, int otherMinuses);

/// How many choices of bank or throw come out differently when a turn is solved against
/// `rounded` instead of `exact` values: over every state and every pot and free-card count at
/// which a bank is on offer, on `threads` threads.
struct TDecisionAgreement {
    std::int64_t Choices = 0;
    std::int64_t Differ = 0;
};
TDecisionAgreement CompareDecisions(const TExpertModel& model, const std::vector<double>& exact,
                                    const std::vector<double>& rounded, int threads = 1);
