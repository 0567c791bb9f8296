// Records the choices of a two-player game from its flow's events, turn by turn, for the review
// of the game; games of three or four players are not recorded.
#pragma once

#include "engine/FlowEvents.h"
#include "stats/DecisionLog.h"

class TDecisionCollector : public IFlowObserver {
public:
    /// The choices of the game in progress, or of the game just won; empty in a game of more
    /// than two players.
    const TDecisionLog& Log() const { return log_; }
    /// Takes over choices kept elsewhere (a saved game's) for the game the flow now plays; their
    /// last turn must be the turn in play.
    void Restore(const TDecisionLog& log) { log_ = log; }

    void OnFlowEvent(const TFlowEvent& event, const TTurnFlow& flow) override;

private:
    void BeginTurn(const TTurnFlow& flow);
    void Record(std::int32_t pot, std::int32_t free, TChoiceMade choice);

    TDecisionLog log_;
};
