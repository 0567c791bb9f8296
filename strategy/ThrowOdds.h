// The exact odds of one throw of n free cards (1 to 5): every deal of the free cards is scored
// once by the engine, and the deals are grouped by the points they score and the number of cards
// they leave free for the next throw.
#pragma once

#include "engine/Rules.h"

#include <array>
#include <cstdint>
#include <vector>

/// A scoring outcome of a throw.
struct TThrowOutcome {
    /// Points scored, in steps of PointStep.
    std::int32_t Steps = 0;
    /// Cards the next throw deals (all five again once all five have scored).
    int FreeAfter = 0;
    double Chance = 0;
};

struct TThrowOdds {
    /// Indexed by free cards 1..5: the scoring outcomes, most likely first.
    std::array<std::vector<TThrowOutcome>, 6> Scoring;
    /// Indexed by free cards 1..5: the chance that the throw scores nothing.
    std::array<double, 6> Zero{};
    /// False when some throw scored points that are not a multiple of PointStep.
    bool InSteps = true;
};

/// The odds, computed on first use and then shared (thread-safe).
const TThrowOdds& ThrowOdds();

/// Computes the odds afresh through the engine's scoring.
TThrowOdds ComputeThrowOdds();
