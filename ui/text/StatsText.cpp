#include "ui/text/StatsText.h"
#include "ui/text/FileWords.h"

#include "engine/GameSyst.h"
#include "ui/text/NumberText.h"

#include <QCoreApplication>

namespace {

// The context of this file's texts, as the translation files name it.
struct StatsText {
    Q_DECLARE_TR_FUNCTIONS(StatsText)
};

QString Turns(std::int32_t count) {
    // Both forms are plural messages: a language with other plural rules than English picks its own
    // form from the count, whichever source the English count chose.
    return count == 1 ? StatsText::tr("%n turn", nullptr, count)
                      : StatsText::tr("%n turns", nullptr, count);
}

QString Points(std::int32_t count) {
    return count == 1 ? StatsText::tr("%n point", nullptr, count)
                      : StatsText::tr("%n points", nullptr, count);
}

} // namespace

QStringList StatsRowLabels() {
    return {StatsText::tr("Turns"),
            StatsText::tr("Throws"),
            StatsText::tr("Zero throws"),
            StatsText::tr("Minuses"),
            StatsText::tr("Losses by three minuses"),
            StatsText::tr("Losses by being overtaken"),
            StatsText::tr("Best turn"),
            StatsText::tr("Mean points banked per turn"),
            StatsText::tr("Chance to win now")};
}

QString GameSummaryText(const TGameStats& stats) {
    if (stats.NumPlayers == 0) {
        return StatsText::tr("No game yet.");
    }
    if (IsPlayerNumber(stats.Winner)) {
        return StatsText::tr("Game won by %1 in %2.")
            .arg(QString::fromStdString(stats.Players[stats.Winner].Name),
                 Turns(stats.Players[stats.Winner].Turns));
    }
    return StatsText::tr("Game in progress: %1 played.").arg(Turns(TotalTurns(stats)));
}

QString MeanBankedText(double mean) {
    return DecimalText(mean, 1);
}

QString ChanceText(double chance) {
    return PercentText(chance, 1);
}

QString FewestTurnsText(const TFeat& feat) {
    return feat.Value == 0 ? StatsText::tr("Fewest turns to win: none yet")
                           : StatsText::tr("Fewest turns to win: %1 (%2)")
                                 .arg(Turns(feat.Value), QString::fromStdString(feat.Name));
}

QString BestTurnText(const TFeat& feat) {
    return feat.Value == 0 ? StatsText::tr("Best turn: none yet")
                           : StatsText::tr("Best turn: %1 (%2)")
                                 .arg(Points(feat.Value), QString::fromStdString(feat.Name));
}

QString LongestGameText(const TFeat& feat) {
    return feat.Value == 0 ? StatsText::tr("Longest game: none yet")
                           : StatsText::tr("Longest game: %1 (won by %2)")
                                 .arg(Turns(feat.Value), QString::fromStdString(feat.Name));
}

QString ClearRecordsQuestion() {
    return StatsText::tr("Clear all records? This cannot be undone.");
}

QString RecordsNotSavedText(const TRecordsNotSaved& notSaved) {
    switch (notSaved.Why) {
    case TRecordsNotSaved::TWhy::Saved:
        break;
    case TRecordsNotSaved::TWhy::NoFolder:
        return StatsText::tr(
            "The records of this session are not saved: there is no application data "
            "folder to keep them in.");
    case TRecordsNotSaved::TWhy::FileLeftAsItIs:
        return StatsText::tr(
            "The records of this session are not saved: the records file could not be "
            "read and was left as it is.");
    case TRecordsNotSaved::TWhy::CannotWrite:
        return StatsText::tr("The records of this session are not saved: %1")
            .arg(FileFaultText(notSaved.Fault));
    }
    return {};
}
