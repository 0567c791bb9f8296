/*
 * Builds the texts of the statistics and records display from plain figures, and keeps no state of
 * its own. Texts are translated at the moment of the call, so a call after a change of language
 * gives the new wording. Where a text holds both a count and a name, tr() puts in the count for %n
 * first and arg() adds the name last, so nothing in a player's name is taken for a place to fill.
 * In the record lines a value of 0 stands for no record yet.
 */
#include "ui/text/StatsText.h"
#include "platform/words/FileWords.h"
#include "ui/text/HouseRulesText.h"

#include "engine/GameSyst.h"
#include "ui/text/NumberText.h"

#include <QCoreApplication>

namespace {

// The context of this file's texts, as the translation files name it.
struct StatsText {
    Q_DECLARE_TR_FUNCTIONS(StatsText)
};

// Names are kept as UTF-8 in std::string, which fromStdString decodes.
QString NameText(const std::string& name) {
    return QString::fromStdString(name);
}

} // namespace

QStringList StatsRowLabels() {
    // The position in this list is the row number, so a new row needs its label here at the same
    // place as its value in TStatsRow.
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
    // This check also guards the index below: Winner is used directly as the index into Players,
    // without an offset.
    if (IsPlayerNumber(stats.Winner)) {
        // Each sentence is a plural message of its own, so that a language puts the count in the
        // case its sentence needs; both English forms are plural messages, so that a language
        // with other plural rules picks its own form from the count. Turns are counted as the
        // table counts them, one a player's turn; a game's length adds up every player's turns.
        const std::int32_t turns = TotalTurns(stats);
        const QString winner = NameText(stats.Players[stats.Winner].Name);
        return (turns == 1 ? StatsText::tr("Game won by %1 after %n turn in all.", nullptr, turns)
                           : StatsText::tr("Game won by %1 after %n turns in all.", nullptr, turns))
            .arg(winner);
    }
    const std::int32_t turns = TotalTurns(stats);
    // A count of 0 takes the second form: "Game in progress: 0 turns played in all."
    return turns == 1 ? StatsText::tr("Game in progress: %n turn played in all.", nullptr, turns)
                      : StatsText::tr("Game in progress: %n turns played in all.", nullptr, turns);
}

QString MeanBankedText(double mean) {
    return DecimalText(mean, 1);
}

// Takes the fraction, not the percentage: 0.25 is shown as "25.0 %", and the scaling is left to
// PercentText.
QString ChanceText(double chance) {
    return PercentText(chance, 1);
}

QString RecordsHeading(const TRules& rules) {
    return rules.IsDesigned() ? StatsText::tr("Records")
                              : StatsText::tr("Records: %1").arg(RulesTitle(rules));
}

// Counts the winner's own turns, while LongestGameText counts those of all players. When two
// players alternate and one wins on their seventh turn, that is 7 here but 13 or 14 there,
// depending on who began.
QString FewestTurnsText(const TFeat& feat) {
    if (feat.Value == 0) {
        return StatsText::tr("Fewest turns to win: none yet");
    }
    return (feat.Value == 1
                ? StatsText::tr("Fewest turns to win: %n turn of the winner's own (%1)", nullptr,
                                feat.Value)
                : StatsText::tr("Fewest turns to win: %n turns of the winner's own (%1)", nullptr,
                                feat.Value))
        .arg(NameText(feat.Name));
}

// A best turn of 0 points reads the same as no turn at all.
QString BestTurnText(const TFeat& feat) {
    if (feat.Value == 0) {
        return StatsText::tr("Best turn: none yet");
    }
    return (feat.Value == 1 ? StatsText::tr("Best turn: %n point (%1)", nullptr, feat.Value)
                            : StatsText::tr("Best turn: %n points (%1)", nullptr, feat.Value))
        .arg(NameText(feat.Name));
}

QString LongestGameText(const TFeat& feat) {
    if (feat.Value == 0) {
        return StatsText::tr("Longest game: none yet");
    }
    return (feat.Value == 1
                ? StatsText::tr("Longest game: %n turn in all (won by %1)", nullptr, feat.Value)
                : StatsText::tr("Longest game: %n turns in all (won by %1)", nullptr, feat.Value))
        .arg(NameText(feat.Name));
}

QString ClearRecordsQuestion() {
    return StatsText::tr("Clear all records? This cannot be undone.");
}

QString RecordsNotSavedText(const TRecordsNotSaved& notSaved) {
    switch (notSaved.Why) {
    // Leaves the switch for the empty text at the end, which tells the caller there is nothing to
    // report.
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
    // The one reason that comes with a fault of its own; Fault is not read for the others.
    case TRecordsNotSaved::TWhy::CannotWrite:
        return StatsText::tr("The records of this session are not saved: %1")
            .arg(FileFaultText(notSaved.Fault));
    }
    return {};
}
