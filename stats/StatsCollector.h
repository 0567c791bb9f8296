// Collects the statistics of the game a flow plays, from the flow's events as they happen.
#pragma once

#include "FlowEvents.h"
#include "GameStats.h"

class TStatsCollector : public IFlowObserver {
public:
    /// The statistics of the game in progress, or of the game just won.
    const TGameStats& Stats() const { return stats_; }
    /// Takes over statistics kept elsewhere (a saved game's), for the game the flow now plays;
    /// their changes must be the game's ledger entries so far.
    void Restore(const TGameStats& stats);

    void OnFlowEvent(const TFlowEvent& event, const TTurnFlow& flow) override;

private:
    void Begin(const TGameState& game);
    /// Starts over from a game taken up without its statistics: its ledgers become the changes
    /// so far (entry by entry in seat order, as the turns went round) with the banks counted;
    /// what the ledgers cannot tell (turns, throws, the causes of losses) starts from nothing.
    void TakeUpLedgers(const TGameState& game);
    /// Takes up the ledger entries written since the last event.
    void TakeNewEntries(const TGameState& game);
    void Record(std::int32_t player, std::int32_t change, std::int32_t total, std::int32_t mover);

    TGameStats stats_;
    /// The ledger entries of each player taken up so far.
    OneBased<std::int32_t, MaxPlayers> taken_{};
};
