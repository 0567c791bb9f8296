// A hint for the player to move: the odds of the next throw, what the gates say to banking the
// pot now, and which choice is better, with what each is worth. In a two-player game with the
// Expert's table the choices are valued as chances to win; otherwise as points expected to be
// banked in this turn.
#pragma once

#include "engine/GameSyst.h"
#include "strategy/ChoiceWorth.h"
#include "strategy/ExpertTable.h"

#include <cstdint>
#include <optional>
#include <vector>

class TTurnFlow;

/// The odds of one throw of some free cards.
struct TThrowChances {
    int FreeCards = 0;
    /// The chance that the throw scores nothing.
    double Zero = 0;
    /// The points the throw scores on average, a throw that scores nothing counted as 0.
    double MeanPoints = 0;
    bool operator==(const TThrowChances&) const = default;
};

/// The odds of a throw of `free` cards (1 to 5).
TThrowChances ThrowChances(int free);

struct THint {
    TThrowChances Next;
    std::int32_t Total = 0;
    std::int32_t Pot = 0;
    /// What banking the pot now would give; only when points have been thrown.
    std::optional<TSubmitResult> Verdict;
    /// The fewest further points the turn needs before a bank is accepted (0 when it would be).
    std::int32_t PointsShort = 0;
    /// The larger pots the gates would accept: what the turn may still bank.
    std::vector<TPotRun> Accepted;
    /// The two choices; none at a position no measure knows (totals off the steps).
    std::optional<TChoiceWorth> Worth;
    /// The rules of the game, which name the gates and their numbers.
    TRules Rules{};
    bool operator==(const THint&) const = default;
};

/// The hint for the player to move, or none when the flow takes no throw. `table` may be null.
std::optional<THint> MakeHint(const TTurnFlow& flow, const TExpertTable* table);

/// The two-player chance to win of the player to move, playing the better choice from here;
/// none outside a two-player game in play or off the table's steps.
std::optional<double> MoverWinChance(const TTurnFlow& flow, const TExpertTable& table);
