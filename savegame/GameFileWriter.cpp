/*
 * Builds the JSON text of a game file by joining strings, which fixes the order of the members and
 * their indentation. The statistics and the decisions are optional sections that other functions
 * write, each already indented. The two fit checks write a game out and parse it again, so the
 * writer holds no rules of its own. CountGraphemes stands apart and measures text in visible
 * characters.
 */
#include "savegame/GameFileFormat.h"

#include "savegame/GameDecisionFields.h"
#include "savegame/GameFileNames.h"
#include "savegame/GameStatsFields.h"

#include <QByteArrayList>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTextBoundaryFinder>

using namespace GameFileNames;

namespace {

// Text as a JSON string, quotes and escapes included.
QByteArray Quoted(const std::string& text) {
    // QJsonDocument takes an array or an object at its root, so the text travels in an array of
    // one. Compact output for Ann is ["Ann"], and dropping the first and last byte leaves "Ann"
    // with its quotes.
    const QByteArray list =
        QJsonDocument(QJsonArray{QString::fromStdString(text)}).toJson(QJsonDocument::Compact);
    return list.sliced(1, list.size() - 2);
}

} // namespace

QByteArray GameText(const TGameSnapshot& game, const TGameStats* stats,
                    const TDecisionLog* decisions) {
    QByteArray text;
    text += "{\n";
    text += "    \"format\": " + Quoted(GameFileFormatName) + ",\n";
    text += "    \"version\": " + QByteArray::number(GameFileVersion) + ",\n";
    if (!game.Rules.IsDesigned()) {
        QByteArrayList rules;
        for (const TRulesEntry& entry : RulesEntries(game.Rules)) {
            rules << "        " + Quoted(entry.Key) + ": " + QByteArray::number(entry.Value);
        }
        text += "    " + Quoted(GameFileRules) + ": {\n" + rules.join(",\n") + "\n    },\n";
    }
    text += "    \"players\": [\n";
    for (std::size_t p = 0; p < game.Players.size(); ++p) {
        const TSeatSnapshot& seat = game.Players[p];
        QByteArrayList totals;
        for (std::int32_t total : seat.Totals) {
            totals << QByteArray::number(total);
        }
        text += "        {\n";
        text += "            \"name\": " + Quoted(seat.Name) + ",\n";
        text += "            \"playedBy\": " + Quoted(NameOf(PlayedByNames, seat.PlayedBy)) + ",\n";
        text += "            \"totals\": [" + totals.join(", ") + "],\n";
        text += "            \"minuses\": " + QByteArray::number(seat.Minuses) + "\n";
        // JSON allows no comma after the last element, so the last seat closes without one.
        text += p + 1 < game.Players.size() ? "        },\n" : "        }\n";
    }
    text += "    ],\n";
    text += "    \"currentPlayer\": " + QByteArray::number(game.CurrentPlayer) + ",\n";
    text += "    \"phase\": " + Quoted(NameOf(PhaseNames, game.Phase)) + ",\n";
    text += "    \"pot\": " + QByteArray::number(game.Pot) + ",\n";
    text += "    \"hand\": [\n";
    // The hand counts from 1, unlike the players above.
    for (int k = 1; k <= HandSize; ++k) {
        text += "        { \"value\": " + QByteArray::number(game.Hand[k].Value) +
                ", \"held\": " + QByteArray::number(game.Hand[k].Held) +
                (k < HandSize ? " },\n" : " }\n");
    }
    // No line break here: an optional section brings its own comma and break, and the closing
    // brace brings a break too.
    text += "    ]";
    if (stats != nullptr) {
        text += ",\n" + GameStatsText(*stats);
    }
    if (decisions != nullptr) {
        text += ",\n" + GameDecisionsText(*decisions);
    }
    text += "\n}\n";
    return text;
}

bool StatsFitGame(const TGameStats& stats, const TGameSnapshot& game) {
    // The reader is the one judge of what a file may hold.
    return ParseGameText(GameText(game, &stats)).Stats.has_value();
}

// The statistics go into the same text, so the log is judged beside them; null leaves them out.
bool DecisionsFitGame(const TDecisionLog& log, const TGameSnapshot& game, const TGameStats* stats) {
    return ParseGameText(GameText(game, stats, &log)).Decisions.has_value();
}

// An "e" followed by a combining accent counts as 1, and empty text gives 0.
std::size_t CountGraphemes(std::string_view utf8) {
    const QString text = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
    std::size_t count = 0;
    while (graphemes.toNextBoundary() != -1) {
        ++count;
    }
    return count;
}
