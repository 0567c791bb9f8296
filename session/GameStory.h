// The story of the game in progress: its statistics and the choices of a two-player game,
// collected from the flow's events, and the records across games of its rules, to which each won
// game is added.
// Tells its listeners when the story has moved on.
#pragma once

#include "savegame/RecordsShelf.h"
#include "stats/DecisionCollector.h"
#include "stats/StatsCollector.h"

#include <QObject>

#include <functional>

class TGameStory : public QObject, public IFlowObserver {
    Q_OBJECT

public:
    /// Tells `report` why a won game could not be written into the records.
    using TReport = std::function<void(const TFileFault& fault)>;

    TGameStory(TRecordsShelf& records, TReport report, QObject* parent = nullptr)
        : QObject(parent), records_(records), report_(std::move(report)) {}

    /// The statistics of the game in progress, or of the game just won.
    const TGameStats& Stats() const { return collector_.Stats(); }
    /// Takes over the statistics of a game the flow now plays (a saved one).
    void Restore(const TGameStats& stats);
    /// The choices of a two-player game in progress, or of the game just won.
    const TDecisionLog& Decisions() const { return decisions_.Log(); }
    /// Takes over the choices of a game the flow now plays (a saved one).
    void RestoreDecisions(const TDecisionLog& log);
    /// The records of the rules of the game in progress or last played (the designed rules
    /// before any game).
    TRecordsKeeper& Records() { return records_.Keeper(rules_); }
    const TRules& Rules() const { return rules_; }

    void OnFlowEvent(const TFlowEvent& event, const TTurnFlow& flow) override;

signals:
    /// The statistics or the records have changed.
    void Changed();

private:
    TStatsCollector collector_;
    TDecisionCollector decisions_;
    TRecordsShelf& records_;
    TRules rules_;
    TReport report_;
};
