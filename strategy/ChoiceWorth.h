// What each of the two choices of a turn is worth at the present moment: "Add Points" (bank the
// pot) and "Throw Cards". The Expert measures both as the mover's chance to win the two-player
// game (with three or four players, against the opponent with the highest total); Good measures
// them as the points expected to be banked in this turn.
#pragma once

#include "strategy/ExpertTable.h"
#include "strategy/TurnSolver.h"

#include <cstdint>
#include <optional>
#include <vector>

class TTurnFlow;

enum class TDecision : std::uint8_t { Throw, Bank };

/// How a choice's worth is measured.
enum class TWorthKind : std::uint8_t {
    WinChance,      ///< the mover's chance to win, 0 to 1
    ExpectedPoints, ///< the points the mover expects to bank in this turn
};

struct TChoiceWorth {
    TWorthKind Kind = TWorthKind::WinChance;
    /// Banking the pot now; none while nothing is thrown or when the gates refuse the pot.
    std::optional<double> Bank;
    /// Throwing the free cards now, and playing on as well as the measure allows.
    double Throw = 0;
    /// The better choice (banking wins ties).
    TDecision Advice = TDecision::Throw;
    bool operator==(const TChoiceWorth&) const = default;
};

/// The solver's working memory, kept between questions so that none allocates.
struct TWorthScratch {
    TTurnSolver Solver;
    std::vector<double> Bank;
};

/// The Expert's turn now, against the other player or the one with the highest total; none when the
/// flow takes no throw or when a total or the pot lies off the table's steps.
std::optional<TExpertTurn> ExpertTurnNow(const TTurnFlow& flow);

/// Both choices as the Expert's table values them; none when the flow takes no throw, when a
/// total or the pot lies off the table's steps, or when the table is of other rules than the
/// game's.
std::optional<TChoiceWorth> ExpertWorth(const TTurnFlow& flow, const TExpertTable& table,
                                        TWorthScratch& scratch);
/// Both choices as points expected to be banked in this turn, playing Good's plan after a
/// throw; none when the flow takes no throw or a total lies off the steps.
std::optional<TChoiceWorth> PointsWorth(const TTurnFlow& flow, TWorthScratch& scratch);
