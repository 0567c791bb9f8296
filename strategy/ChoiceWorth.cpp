#include "strategy/ChoiceWorth.h"

#include "engine/TurnFlow.h"
#include "strategy/ExpertModel.h"
#include "strategy/GoodPlan.h"
#include "strategy/ThrowOdds.h"

#include <algorithm>

namespace {

bool OnSteps(std::int32_t points) {
    return points >= 0 && points % PointStep == 0;
}

TChoiceWorth Choose(TWorthKind kind, std::optional<double> bank, double throwValue) {
    const TDecision advice = bank && *bank >= throwValue ? TDecision::Bank : TDecision::Throw;
    return TChoiceWorth{kind, bank, throwValue, advice};
}

// The value of throwing from a pot that already wins: any scoring throw still wins, a zero
// throw is worth `zero`.
double ThrowFromAWin(int free, double win, double zero) {
    const double nothing = ThrowOdds().Zero[static_cast<std::size_t>(free)];
    return (1.0 - nothing) * win + nothing * zero;
}

// The pot the choices are about: nothing before the turn's first scoring throw. (While a turn
// passes, the flow still holds the pot of the turn before for a moment.)
std::int32_t PotNow(const TTurnFlow& flow) {
    return flow.CanBank() ? flow.Pot() : 0;
}

} // namespace

std::optional<TExpertTurn> ExpertTurnNow(const TTurnFlow& flow) {
    if (!flow.CanThrow()) {
        return std::nullopt;
    }
    const TGameState& game = flow.Game();
    const std::int32_t me = flow.CurrentPlayer();
    // The opponent to play against: the only one, or the one with the highest total (the first
    // in turn order after us among equals).
    std::int32_t rival = 0;
    std::int32_t rivalTotal = -1;
    for (int k = 1; k < game.NumPlayers; ++k) {
        const std::int32_t p = (me - 1 + k) % game.NumPlayers + 1;
        const std::int32_t total = CurrentTotal(game, p);
        if (total > rivalTotal) {
            rival = p;
            rivalTotal = total;
        }
    }
    const std::int32_t own = flow.CurrentTotal();
    const std::int32_t pot = PotNow(flow);
    if (rival == 0 || !OnSteps(own) || !OnSteps(rivalTotal) || !OnSteps(pot) ||
        own >= flow.Rules().WinningTotal || rivalTotal >= flow.Rules().WinningTotal) {
        return std::nullopt;
    }
    const int minusStates = flow.Rules().MinusStates();
    const auto minuses = [&game, minusStates](std::int32_t p) {
        return std::clamp<int>(game.Minuses[p], 0, minusStates - 1);
    };
    return TExpertTurn{own / PointStep, rivalTotal / PointStep, minuses(me),
                       minuses(rival),  pot / PointStep,        flow.FreeCards()};
}

std::optional<TChoiceWorth> ExpertWorth(const TTurnFlow& flow, const TExpertTable& table,
                                        TWorthScratch& scratch) {
    // A table of other rules knows nothing of this game.
    if (table.Rules() != flow.Rules()) {
        return std::nullopt;
    }
    const std::optional<TExpertTurn> turn = ExpertTurnNow(flow);
    if (!turn) {
        return std::nullopt;
    }
    const TExpertModel& model = table.Model();
    const int a = turn->Own;
    const int b = turn->Other;
    if (flow.CanBank() && flow.BankVerdictNow() == SubmitWin) {
        const TZeroTarget z = model.ZeroTarget(a, turn->OwnMinuses);
        const double zero =
            1.0 - table(model.StateIndex(b, z.Total, turn->OtherMinuses, z.Minuses));
        return Choose(TWorthKind::WinChance, 1.0, ThrowFromAWin(turn->Free, 1.0, zero));
    }
    const auto after = [&model, a, b](int steps) { return model.OtherAfterBank(a, b, steps); };
    const double throwValue =
        SolveExpertTurn(model, scratch.Solver, scratch.Bank, a, b, turn->OwnMinuses,
                        turn->OtherMinuses, table, after, turn->Pot, turn->Free);
    std::optional<double> bank;
    if (flow.CanBank() && scratch.Bank[static_cast<std::size_t>(turn->Pot)] != NoBank) {
        bank = scratch.Bank[static_cast<std::size_t>(turn->Pot)];
    }
    return Choose(TWorthKind::WinChance, bank, throwValue);
}

std::optional<TChoiceWorth> PointsWorth(const TTurnFlow& flow, TWorthScratch& scratch) {
    const std::int32_t total = flow.CurrentTotal();
    const std::int32_t pot = PotNow(flow);
    if (!flow.CanThrow() || !OnSteps(total) || !OnSteps(pot) ||
        total >= flow.Rules().WinningTotal) {
        return std::nullopt;
    }
    const int free = flow.FreeCards();
    const double win = flow.Rules().WinningTotal - total;
    if (flow.CanBank() && flow.BankVerdictNow() == SubmitWin) {
        return Choose(TWorthKind::ExpectedPoints, win, ThrowFromAWin(free, win, 0.0));
    }
    SolveGoodTurn(scratch.Solver, flow.Rules(), total, scratch.Bank);
    std::optional<double> bank;
    if (flow.CanBank() && flow.BankVerdictNow() == SubmitOk) {
        bank = pot;
    }
    return Choose(TWorthKind::ExpectedPoints, bank,
                  scratch.Solver.ThrowValue(pot / PointStep, free));
}
