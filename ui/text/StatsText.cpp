#include "ui/text/StatsText.h"

#include "engine/GameSyst.h"

#include <QCoreApplication>
#include <QLocale>

namespace {

QString Tr(const char* text) {
    return QCoreApplication::translate("StatsText", text);
}

QString Turns(std::int32_t count) {
    return (count == 1 ? Tr("%1 turn") : Tr("%1 turns")).arg(count);
}

QString Points(std::int32_t count) {
    return (count == 1 ? Tr("%1 point") : Tr("%1 points")).arg(count);
}

} // namespace

QStringList StatsRowLabels() {
    return {Tr("Turns"),
            Tr("Throws"),
            Tr("Zero throws"),
            Tr("Minuses"),
            Tr("Losses by three minuses"),
            Tr("Losses by being overtaken"),
            Tr("Best turn"),
            Tr("Mean points banked per turn"),
            Tr("Chance to win now")};
}

QString GameSummaryText(const TGameStats& stats) {
    if (stats.NumPlayers == 0) {
        return Tr("No game yet.");
    }
    if (IsPlayerNumber(stats.Winner)) {
        return Tr("Game won by %1 in %2.")
            .arg(QString::fromStdString(stats.Players[stats.Winner].Name),
                 Turns(stats.Players[stats.Winner].Turns));
    }
    return Tr("Game in progress: %1 played.").arg(Turns(TotalTurns(stats)));
}

QString MeanBankedText(double mean) {
    return QLocale::c().toString(mean, 'f', 1);
}

QString ChanceText(double chance) {
    return QLocale::c().toString(chance * 100, 'f', 1) + QStringLiteral(" %");
}

QString FewestTurnsText(const TFeat& feat) {
    return feat.Value == 0 ? Tr("Fewest turns to win: none yet")
                           : Tr("Fewest turns to win: %1 (%2)")
                                 .arg(Turns(feat.Value), QString::fromStdString(feat.Name));
}

QString BestTurnText(const TFeat& feat) {
    return feat.Value == 0 ? Tr("Best turn: none yet")
                           : Tr("Best turn: %1 (%2)")
                                 .arg(Points(feat.Value), QString::fromStdString(feat.Name));
}

QString LongestGameText(const TFeat& feat) {
    return feat.Value == 0 ? Tr("Longest game: none yet")
                           : Tr("Longest game: %1 (won by %2)")
                                 .arg(Turns(feat.Value), QString::fromStdString(feat.Name));
}

QString ClearRecordsQuestion() {
    return Tr("Clear all records? This cannot be undone.");
}
