#include "ui/text/StatsText.h"
#include "ui/text/FileWords.h"

#include "engine/GameSyst.h"

#include <QCoreApplication>
#include <QLocale>

namespace {

// Named for its file: the text layer's files are compiled as one in the unity build.
QString StatsTr(const char* text) {
    return QCoreApplication::translate("StatsText", text);
}

QString Turns(std::int32_t count) {
    return (count == 1 ? StatsTr("%1 turn") : StatsTr("%1 turns")).arg(count);
}

QString Points(std::int32_t count) {
    return (count == 1 ? StatsTr("%1 point") : StatsTr("%1 points")).arg(count);
}

} // namespace

QStringList StatsRowLabels() {
    return {StatsTr("Turns"),
            StatsTr("Throws"),
            StatsTr("Zero throws"),
            StatsTr("Minuses"),
            StatsTr("Losses by three minuses"),
            StatsTr("Losses by being overtaken"),
            StatsTr("Best turn"),
            StatsTr("Mean points banked per turn"),
            StatsTr("Chance to win now")};
}

QString GameSummaryText(const TGameStats& stats) {
    if (stats.NumPlayers == 0) {
        return StatsTr("No game yet.");
    }
    if (IsPlayerNumber(stats.Winner)) {
        return StatsTr("Game won by %1 in %2.")
            .arg(QString::fromStdString(stats.Players[stats.Winner].Name),
                 Turns(stats.Players[stats.Winner].Turns));
    }
    return StatsTr("Game in progress: %1 played.").arg(Turns(TotalTurns(stats)));
}

QString MeanBankedText(double mean) {
    return QLocale::c().toString(mean, 'f', 1);
}

QString ChanceText(double chance) {
    return QLocale::c().toString(chance * 100, 'f', 1) + QStringLiteral(" %");
}

QString FewestTurnsText(const TFeat& feat) {
    return feat.Value == 0 ? StatsTr("Fewest turns to win: none yet")
                           : StatsTr("Fewest turns to win: %1 (%2)")
                                 .arg(Turns(feat.Value), QString::fromStdString(feat.Name));
}

QString BestTurnText(const TFeat& feat) {
    return feat.Value == 0 ? StatsTr("Best turn: none yet")
                           : StatsTr("Best turn: %1 (%2)")
                                 .arg(Points(feat.Value), QString::fromStdString(feat.Name));
}

QString LongestGameText(const TFeat& feat) {
    return feat.Value == 0 ? StatsTr("Longest game: none yet")
                           : StatsTr("Longest game: %1 (won by %2)")
                                 .arg(Turns(feat.Value), QString::fromStdString(feat.Name));
}

QString ClearRecordsQuestion() {
    return StatsTr("Clear all records? This cannot be undone.");
}

QString RecordsNotSavedText(const TRecordsNotSaved& notSaved) {
    switch (notSaved.Why) {
    case TRecordsNotSaved::TWhy::Saved:
        break;
    case TRecordsNotSaved::TWhy::NoFolder:
        return StatsTr("The records of this session are not saved: there is no application data "
                       "folder to keep them in.");
    case TRecordsNotSaved::TWhy::FileLeftAsItIs:
        return StatsTr("The records of this session are not saved: the records file could not be "
                       "read and was left as it is.");
    case TRecordsNotSaved::TWhy::CannotWrite:
        return StatsTr("The records of this session are not saved: %1")
            .arg(FileFaultText(notSaved.Fault));
    }
    return {};
}
