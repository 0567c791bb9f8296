#include "savegame/GameFileFormat.h"

#include "savegame/GameDecisionFields.h"
#include "savegame/GameFileFields.h"
#include "savegame/GameStatsFields.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

#include <array>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <utility>

using namespace GameFileNames;

namespace {

constexpr const char* Utf8ByteOrderMark = "\xEF\xBB\xBF";

using namespace GameFileFields;

// `entries`: the ledger entries of the seats before; a file past the bound is refused at the
// first total beyond it, before the rest is read.
TSeatSnapshot ReadSeat(const TReader& reader, const QJsonValue& value, int index,
                       std::size_t& entries) {
    const QString path = PlayerPath(index);
    const QString owner = QStringLiteral("player %1").arg(index + 1);
    const QJsonObject object = reader.Object(value, path, owner);
    reader.OnlyKnown(object, path, owner, {"name", "playedBy", "totals", "minuses"});
    TSeatSnapshot seat;
    seat.Name = reader
                    .Text(reader.Field(object, path, "name", owner), path + "/name",
                          QStringLiteral("\"name\" of %1").arg(owner))
                    .toStdString();
    seat.PlayedBy = reader.Named(reader.Field(object, path, "playedBy", owner), path + "/playedBy",
                                 QStringLiteral("\"playedBy\" of %1").arg(owner), PlayedByNames);
    const QJsonArray totals =
        reader.List(reader.Field(object, path, "totals", owner), path + "/totals",
                    QStringLiteral("\"totals\" of %1").arg(owner));
    for (qsizetype k = 0; k < totals.size(); ++k) {
        if (++entries > MaxLedgerEntries) {
            reader.Fail(Path({path, "totals", QString::number(k)}),
                        QStringLiteral("total %1 of %2 is one more than the %3 totals a game holds")
                            .arg(k + 1)
                            .arg(owner)
                            .arg(MaxLedgerEntries));
        }
        seat.Totals.push_back(reader.Whole(totals.at(k), Path({path, "totals", QString::number(k)}),
                                           QStringLiteral("total %1 of %2").arg(k + 1).arg(owner)));
    }
    seat.Minuses = reader.Whole(reader.Field(object, path, "minuses", owner), path + "/minuses",
                                QStringLiteral("\"minuses\" of %1").arg(owner));
    return seat;
}

TCardSnapshot ReadCard(const TReader& reader, const QJsonValue& value, int index) {
    const QString path = CardPath(index);
    const QString owner = QStringLiteral("card %1").arg(index + 1);
    const QJsonObject object = reader.Object(value, path, owner);
    reader.OnlyKnown(object, path, owner, {"value", "held"});
    TCardSnapshot card;
    card.Value = reader.Whole(reader.Field(object, path, "value", owner), path + "/value",
                              QStringLiteral("\"value\" of %1").arg(owner));
    card.Held = reader.Whole(reader.Field(object, path, "held", owner), path + "/held",
                             QStringLiteral("\"held\" of %1").arg(owner));
    return card;
}

void CheckFormat(const TReader& reader, const QJsonObject& root) {
    const QString game = QStringLiteral("the game");
    const QJsonValue format = root.value(QLatin1String("format"));
    if (format.isUndefined()) {
        reader.Fail(QString(), QStringLiteral("this is not a Jorvalen game file: it names no "
                                              "\"format\""));
    }
    const QString name = reader.Text(format, "format", Key("format"));
    if (name != QLatin1String(GameFileFormatName)) {
        reader.Fail("format", QStringLiteral("this is not a Jorvalen game file: its format is "
                                             "\"%1\", not \"%2\"")
                                  .arg(name, QLatin1String(GameFileFormatName)));
    }
    const std::int32_t version =
        reader.Whole(reader.Field(root, QString(), "version", game), "version", Key("version"));
    if (version != GameFileVersion) {
        reader.Fail("version", QStringLiteral("version %1 of the game file is not known: this "
                                              "program reads version %2")
                                   .arg(version)
                                   .arg(GameFileVersion));
    }
}

TGameSnapshot ReadGame(const TReader& reader, const QJsonObject& root) {
    const QString game = QStringLiteral("the game");
    CheckFormat(reader, root);
    reader.OnlyKnown(root, QString(), game,
                     {"format", "version", "players", "currentPlayer", "phase", "pot", "hand",
                      GameFileStatistics, GameFileDecisions});
    TGameSnapshot snapshot;
    const QJsonArray players =
        reader.List(reader.Field(root, QString(), "players", game), "players", Key("players"));
    std::size_t entries = 0;
    for (qsizetype k = 0; k < players.size(); ++k) {
        snapshot.Players.push_back(ReadSeat(reader, players.at(k), static_cast<int>(k), entries));
    }
    snapshot.CurrentPlayer = reader.Whole(reader.Field(root, QString(), "currentPlayer", game),
                                          "currentPlayer", Key("currentPlayer"));
    snapshot.Phase = reader.Named(reader.Field(root, QString(), "phase", game), "phase",
                                  Key("phase"), PhaseNames);
    snapshot.Pot = reader.Whole(reader.Field(root, QString(), "pot", game), "pot", Key("pot"));
    const QJsonArray hand =
        reader.List(reader.Field(root, QString(), "hand", game), "hand", Key("hand"));
    if (hand.size() != HandSize) {
        reader.Fail(
            "hand",
            QStringLiteral("the hand holds %1 cards, not %2").arg(hand.size()).arg(HandSize));
    }
    for (int k = 1; k <= HandSize; ++k) {
        snapshot.Hand[k] = ReadCard(reader, hand.at(k - 1), k - 1);
    }
    return snapshot;
}

// Where in the file a fault of the rules lies.
QString PathOf(const TSnapshotFault& fault) {
    const QString player = PlayerPath(fault.Player - 1);
    const QString card = CardPath(fault.Entry - 1);
    switch (fault.Part) {
    case TSnapshotPart::Players:
        return "players";
    case TSnapshotPart::Name:
        return player + "/name";
    case TSnapshotPart::PlayedBy:
        return player + "/playedBy";
    case TSnapshotPart::Totals:
        return Path({player, "totals", QString::number(fault.Entry - 1)});
    case TSnapshotPart::Minuses:
        return player + "/minuses";
    case TSnapshotPart::CurrentPlayer:
        return "currentPlayer";
    case TSnapshotPart::Phase:
        return "phase";
    case TSnapshotPart::Hand:
        return "hand";
    case TSnapshotPart::CardValue:
        return card + "/value";
    case TSnapshotPart::CardHeld:
        return card + "/held";
    case TSnapshotPart::Pot:
        return "pot";
    }
    return QString();
}

QString Line(int line, const QString& text) {
    return QStringLiteral("line %1: %2").arg(line).arg(text);
}

} // namespace

TGameRead ParseGameText(const QByteArray& file) {
    // A byte-order mark, as some editors write one, is passed over before anything reads the
    // text: the parser, the search for keys given twice and the line numbers see the same text.
    const QByteArray text = file.startsWith(Utf8ByteOrderMark) ? file.sliced(3) : file;
    if (text.trimmed().isEmpty()) {
        return {std::nullopt, std::nullopt, QStringLiteral("the file is empty")};
    }
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    if (error.error != QJsonParseError::NoError) {
        return {std::nullopt, std::nullopt,
                Line(TJsonLines::LineAt(text, error.offset),
                     QStringLiteral("this is not readable JSON (%1)").arg(error.errorString()))};
    }
    if (!document.isObject()) {
        return {std::nullopt, std::nullopt,
                Line(1, QStringLiteral("this is not a Jorvalen game file: it holds "
                                       "no JSON object"))};
    }
    try {
        const TReader reader(text);
        if (const auto& duplicate = reader.Lines().Duplicate()) {
            return {std::nullopt, std::nullopt,
                    Line(duplicate->Line,
                         QStringLiteral("the field \"%1\" is given twice").arg(duplicate->Key))};
        }
        TGameSnapshot game = ReadGame(reader, document.object());
        if (const std::optional<TSnapshotFault> fault = CheckSnapshot(game, CountGraphemes)) {
            reader.Fail(PathOf(*fault), QString::fromStdString(fault->Text));
        }
        std::optional<TGameStats> stats;
        const QJsonObject root = document.object();
        if (root.contains(QLatin1String(GameFileStatistics))) {
            stats = ReadGameStats(reader, root.value(QLatin1String(GameFileStatistics)), game);
        }
        std::optional<TDecisionLog> decisions;
        if (root.contains(QLatin1String(GameFileDecisions))) {
            decisions =
                ReadGameDecisions(reader, root.value(QLatin1String(GameFileDecisions)), game);
        }
        return {std::move(game), std::move(stats), QString(), std::move(decisions)};
    } catch (const TFault& fault) {
        return {std::nullopt, std::nullopt, Line(fault.Line, fault.Text)};
    }
}
