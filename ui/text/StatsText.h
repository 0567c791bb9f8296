// The words and numbers of the Statistics window: the rows of the players' table, the line on the
// game, the records and the question before clearing them.
#pragma once

#include "savegame/RecordsKeeper.h"
#include "stats/GameStats.h"
#include "stats/Records.h"

#include <QString>
#include <QStringList>

/// The rows of the players' table, top to bottom.
enum class TStatsRow {
    Turns,
    Throws,
    ZeroThrows,
    Minuses,
    ThreeMinusLosses,
    OvertakenLosses,
    BestTurn,
    MeanBanked,
    ChanceToWin,
};
inline constexpr int StatsRowCount = static_cast<int>(TStatsRow::ChanceToWin) + 1;

/// The labels of the players' table's rows, in the order of TStatsRow.
QStringList StatsRowLabels();

/// The line over the chart: no game yet, the game in progress, or who won it.
QString GameSummaryText(const TGameStats& stats);

/// The mean points banked per turn, as the table shows it.
QString MeanBankedText(double mean);

/// A chance (0 to 1) as the table shows it, e.g. "25.0 %".
QString ChanceText(double chance);

/// The heading of the records of games under `rules`: "Records", with the rules' name for house
/// rules ("Records: Quick game").
QString RecordsHeading(const TRules& rules);

/// The three records across games, each with its holder.
QString FewestTurnsText(const TFeat& feat);
QString BestTurnText(const TFeat& feat);
QString LongestGameText(const TFeat& feat);

/// Why the records of this run are not saved; empty while they are.
QString RecordsNotSavedText(const TRecordsNotSaved& notSaved);

/// The question before the records are cleared.
QString ClearRecordsQuestion();
