// Collects the statistics of the game a flow plays, from the flow's events as they happen.
#pragma once

#include "engine/FlowEvents.h"
#include "stats/GameStats.h"

#include <vector>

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
    /// so far with the banks counted, and the turns, zero throws and throws are the fewest the
    /// ledgers and the turn order tell; the causes of losses and the minuses are not known.
    void TakeUpLedgers(const TGameState& game);
    /// The seat of each ledger entry in the order the changes take them up: when any total fell
    /// (`fell`), entry by entry in seat order; with banks alone, an order without an overtake.
    std::vector<int> LedgerOrder(const TGameState& game, bool fell) const;
    void CountTurnsOfLedgers(const TGameState& game);
    /// Takes up the ledger entries written since the last event.
    void TakeNewEntries(const TGameState& game);
    void Record(std::int32_t player, std::int32_t change, std::int32_t total, std::int32_t mover);

    TGameStats stats_;
    /// The ledger entries of each player taken up so far.
    OneBased<std::int32_t, MaxPlayers> taken_{};
};
