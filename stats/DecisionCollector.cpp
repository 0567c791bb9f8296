#include "stats/DecisionCollector.h"

#include "engine/TurnFlow.h"

namespace {

// The cards the throw of `hand` deals: the free ones, or all five when all are held.
std::int32_t DealtCards(const TCardHand& hand) {
    int held = 0;
    for (int k = 1; k <= HandSize; ++k) {
        held += hand[k].Held != 0 ? 1 : 0;
    }
    return held == HandSize ? HandSize : HandSize - held;
}

} // namespace

void TDecisionCollector::OnFlowEvent(const TFlowEvent& event, const TTurnFlow& flow) {
    switch (event.Kind) {
    case TFlowEventKind::GameStarted:
    case TFlowEventKind::GameRestored:
        // A game taken up is recorded from here on; its choices so far come with Restore.
        log_ = TDecisionLog{};
        BeginTurn(flow);
        break;
    case TFlowEventKind::TurnPassed:
        BeginTurn(flow);
        break;
    case TFlowEventKind::HandThrown:
        // The throw has not touched the pot yet; a throw as the turn begins is no choice.
        if (flow.Phase() == TPhase::PotPending) {
            Record(flow.Pot(), DealtCards(event.Hand), TChoiceMade::ThrowCards);
        }
        break;
    case TFlowEventKind::Sound:
        // A bank taken by the gates, or the winning one; a refused bank changes nothing.
        if (event.Sound == TSound::Bank || event.Sound == TSound::Win) {
            Record(flow.Pot(), flow.FreeCards(), TChoiceMade::AddPoints);
        }
        break;
    default:
        break;
    }
}

void TDecisionCollector::BeginTurn(const TTurnFlow& flow) {
    const TGameState& game = flow.Game();
    if (game.NumPlayers != 2) {
        return;
    }
    TTurnRecord turn;
    turn.Player = game.CurPlayer;
    for (int p = 1; p <= 2; ++p) {
        turn.Totals[static_cast<std::size_t>(p - 1)] = CurrentTotal(game, p);
        turn.Minuses[static_cast<std::size_t>(p - 1)] = game.Minuses[p];
    }
    log_.Turns.push_back(turn);
}

void TDecisionCollector::Record(std::int32_t pot, std::int32_t free, TChoiceMade choice) {
    if (!log_.Turns.empty()) {
        log_.Turns.back().Choices.push_back(TChoiceRecord{pot, free, choice});
    }
}
