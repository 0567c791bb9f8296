/*
 * Gathers what a player can be told before the next throw, reading the flow without changing the
 * game. MakeHint combines the throw odds, the gates' answer and the worth of both choices, falling
 * back from win chances to expected points when the first cannot be had. MoverWinChance has no
 * such fallback, since points are not a chance.
 */
#include "strategy/Hint.h"

#include "engine/TurnFlow.h"
#include "strategy/ThrowOdds.h"

#include <algorithm>

TThrowChances ThrowChances(int free) {
    TThrowChances chances;
    if (free < 1 || free > HandSize) {
        return chances;
    }
    const auto f = static_cast<std::size_t>(free);
    chances.FreeCards = free;
    chances.Zero = ThrowOdds().Zero[f];
    for (const TThrowOutcome& o : ThrowOdds().Scoring[f]) {
        // A zero throw adds nothing, so the sum is already the mean over all throws: an outcome of
        // 2 steps with chance 0.25 adds half a PointStep.
        chances.MeanPoints += o.Chance * o.Steps * PointStep;
    }
    return chances;
}

std::optional<THint> MakeHint(const TTurnFlow& flow, const TExpertTable* table) {
    if (!flow.CanThrow()) {
        return std::nullopt;
    }
    THint hint;
    hint.Next = ThrowChances(flow.FreeCards());
    hint.Total = flow.CurrentTotal();
    hint.Rules = flow.Rules();
    // While a turn passes, the flow holds the pot of the turn before for a moment.
    hint.Pot = flow.CanBank() ? flow.Pot() : 0;
    if (flow.CanBank()) {
        hint.Verdict = flow.BankVerdictNow();
    }
    hint.PointsShort = PointsShortOfBank(flow.Rules(), hint.Total, hint.Pot);
    hint.Accepted = AcceptedPots(flow.Rules(), hint.Total, hint.Pot);
    TWorthScratch scratch;
    if (table != nullptr && flow.Game().NumPlayers == 2) {
        hint.Worth = ExpertWorth(flow, *table, scratch);
    }
    if (!hint.Worth) {
        hint.Worth = PointsWorth(flow, scratch);
    }
    return hint;
}

std::optional<double> MoverWinChance(const TTurnFlow& flow, const TExpertTable& table) {
    if (flow.Game().NumPlayers != 2) {
        return std::nullopt;
    }
    TWorthScratch scratch;
    const std::optional<TChoiceWorth> worth = ExpertWorth(flow, table, scratch);
    if (!worth) {
        return std::nullopt;
    }
    // A missing bank worth counts as 0, which leaves the throw's worth as the answer.
    return std::max(worth->Throw, worth->Bank.value_or(0.0));
}
