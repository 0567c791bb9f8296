#include "session/GameStory.h"

#include "engine/TurnFlow.h"
#include "platform/ini/EFileError.h"

void TGameStory::Restore(const TGameStats& stats) {
    collector_.Restore(stats);
    emit Changed();
}

void TGameStory::RestoreDecisions(const TDecisionLog& log) {
    decisions_.Restore(log);
    emit Changed();
}

void TGameStory::OnFlowEvent(const TFlowEvent& event, const TTurnFlow& flow) {
    collector_.OnFlowEvent(event, flow);
    decisions_.OnFlowEvent(event, flow);
    rules_ = flow.Rules();
    switch (event.Kind) {
    case TFlowEventKind::GameWon:
        try {
            Records().CountWonGame(collector_.Stats());
        } catch (const EFileError& e) {
            // The game is over either way; the player learns that its records were not kept.
            if (report_) {
                report_(e.Fault());
            }
        }
        emit Changed();
        break;
    // The moments at which the screen shows a new state of the game.
    case TFlowEventKind::GameStarted:
    case TFlowEventKind::GameRestored:
    case TFlowEventKind::UpdateStatus:
    case TFlowEventKind::ShowScoreField:
    case TFlowEventKind::PhaseChanged:
        emit Changed();
        break;
    default:
        break;
    }
}
