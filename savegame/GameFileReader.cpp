/*
 * Turns the text of a game file into a checked game, or into one fault with its place.
 * ParseGameText first refuses text that is no usable JSON object, then ReadGame takes the fields
 * one by one through a shared TReader, which throws at the first fault; the catch at the end turns
 * that into a result. The order matters: the game's fields come first, then the rules of the game
 * as a whole, then the statistics, which are read against the game, and last the decisions, which
 * are read against both.
 */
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

// Three bytes long, the count ParseGameText slices off.
constexpr const char* Utf8ByteOrderMark = "\xEF\xBB\xBF";

using namespace GameFileFields;

using TOwner = TFileWhere::TOwner;

// `entries`: the ledger entries of the seats before; a file past the bound is refused at the
// first total beyond it, before the rest is read.
TSeatSnapshot ReadSeat(const TReader& reader, const QJsonValue& value, int index,
                       std::size_t& entries) {
    // Paths count from 0 as the JSON list does, owners from 1 as people do: index 0 is "players/0"
    // and player 1.
    const QString path = PlayerPath(index);
    const TFileWhere owner = Owner(TOwner::Player, index + 1);
    const QJsonObject object = reader.Object(value, path, owner);
    // Comes before the fields are fetched, so a misspelt "nmae" is reported as an unknown field
    // and not as a missing "name".
    reader.OnlyKnown(object, path, owner, {"name", "playedBy", "totals", "minuses"});
    TSeatSnapshot seat;
    seat.Name =
        reader
            .Text(reader.Field(object, path, "name", owner), path + "/name", FieldOf(owner, "name"))
            .toStdString();
    seat.PlayedBy = reader.Named(reader.Field(object, path, "playedBy", owner), path + "/playedBy",
                                 FieldOf(owner, "playedBy"), PlayedByNames);
    const QJsonArray totals = reader.List(reader.Field(object, path, "totals", owner),
                                          path + "/totals", FieldOf(owner, "totals"));
    for (qsizetype k = 0; k < totals.size(); ++k) {
        const QString at = Path({path, "totals", QString::number(k)});
        const int entry = static_cast<int>(k) + 1;
        // The count runs on across seats: after a first seat with 2 totals, the second seat's
        // first total is entry 3. Counting before comparing lets exactly MaxLedgerEntries through.
        if (++entries > MaxLedgerEntries) {
            TGameFileFault fault;
            fault.Code = TGameFileFaultCode::Rules;
            fault.Rules = TooManyTotals(index + 1, entry);
            reader.Fail(at, std::move(fault));
        }
        // Whole assures a whole number of 32 bits and no more; whether the totals can occur in a
        // game is left to CheckSnapshot.
        seat.Totals.push_back(
            reader.Whole(totals.at(k), at, TFileWhere{TOwner::Total, index + 1, entry, QString()}));
    }
    seat.Minuses = reader.Whole(reader.Field(object, path, "minuses", owner), path + "/minuses",
                                FieldOf(owner, "minuses"));
    return seat;
}

TCardSnapshot ReadCard(const TReader& reader, const QJsonValue& value, int index) {
    const QString path = CardPath(index);
    const TFileWhere owner = Owner(TOwner::Card, index + 1);
    const QJsonObject object = reader.Object(value, path, owner);
    reader.OnlyKnown(object, path, owner, {"value", "held"});
    TCardSnapshot card;
    // Both fields must be numbers, so a "held" of true or false is refused as the wrong kind.
    card.Value = reader.Whole(reader.Field(object, path, "value", owner), path + "/value",
                              FieldOf(owner, "value"));
    card.Held = reader.Whole(reader.Field(object, path, "held", owner), path + "/held",
                             FieldOf(owner, "held"));
    return card;
}

void CheckFormat(const TReader& reader, const QJsonObject& root) {
    const TFileWhere game = Owner(TOwner::Game);
    const QJsonValue format = root.value(QLatin1String("format"));
    // Tested by hand and not through Field, so that a file without "format" gets its own fault,
    // NoFormat, in place of the general NoField.
    if (format.isUndefined()) {
        reader.Fail(QString(), TReader::At(TGameFileFaultCode::NoFormat, game));
    }
    const QString name = reader.Text(format, "format", Top("format"));
    if (name != QLatin1String(GameFileFormatName)) {
        TGameFileFault fault = TReader::At(TGameFileFaultCode::OtherFormat, Top("format"));
        fault.Text = name;
        reader.Fail("format", std::move(fault));
    }
    // Read after the name has matched, since a version number says something only about this
    // format.
    const std::int32_t version =
        reader.Whole(reader.Field(root, QString(), "version", game), "version", Top("version"));
    if (version != GameFileVersion) {
        reader.Fail("version",
                    TReader::At(TGameFileFaultCode::UnknownVersion, Top("version"), {version}));
    }
}

// The house rules of the file; the designed rules when it has none. A key the file leaves out
// keeps its designed number.
TRules ReadRules(const TReader& reader, const QJsonObject& root) {
    const QLatin1String key(GameFileRules);
    // Only an absent key means the designed rules: "rules": null counts as present and is refused
    // by Object as the wrong kind.
    if (!root.contains(key)) {
        return TRules::Designed();
    }
    const QString path = key;
    const TFileWhere owner = Owner(TOwner::Rules);
    const QJsonObject object = reader.Object(root.value(key), path, owner);
    std::vector<TRulesEntry> entries;
    for (auto it = object.begin(); it != object.end(); ++it) {
        const QString at = path + u'/' + it.key();
        TFileWhere where = FieldOf(owner, "");
        where.Field = it.key();
        TRulesEntry entry{it.key().toStdString(), 0};
        // Tried with 0 first, so that a refusal is put down to the key. This relies on
        // RulesFromEntries taking 0 for every key it knows.
        if (!RulesFromEntries({entry})) {
            reader.Fail(at, TReader::At(TGameFileFaultCode::UnknownField, where));
        }
        entry.Value = reader.Whole(it.value(), at, where);
        // A switch is 0 or 1; every number is judged with the others by the rules' own check.
        if (!RulesFromEntries({entry})) {
            // The key has passed with 0, so the number is at fault. A switch given as 2 reports 2,
            // 0 and 1: the number, the least and the most.
            reader.Fail(at,
                        TReader::At(TGameFileFaultCode::OutOfRange, where, {entry.Value, 0, 1}));
        }
        entries.push_back(std::move(entry));
    }
    // Dereferenced untested, which relies on entries that each pass alone also passing together.
    return *RulesFromEntries(entries);
}

TGameSnapshot ReadGame(const TReader& reader, const QJsonObject& root) {
    const TFileWhere game = Owner(TOwner::Game);
    // Goes first, so a file of another format or version is refused as such and not for some field
    // it happens to have or lack.
    CheckFormat(reader, root);
    reader.OnlyKnown(root, QString(), game,
                     {"format", "version", "players", "currentPlayer", "phase", "pot", "hand",
                      GameFileStatistics, GameFileDecisions, GameFileRules});
    TGameSnapshot snapshot;
    snapshot.Rules = ReadRules(reader, root);
    const QJsonArray players =
        reader.List(reader.Field(root, QString(), "players", game), "players", Top("players"));
    // One count for the whole table, handed by reference from seat to seat.
    std::size_t entries = 0;
    for (qsizetype k = 0; k < players.size(); ++k) {
        snapshot.Players.push_back(ReadSeat(reader, players.at(k), static_cast<int>(k), entries));
    }
    snapshot.CurrentPlayer = reader.Whole(reader.Field(root, QString(), "currentPlayer", game),
                                          "currentPlayer", Top("currentPlayer"));
    snapshot.Phase = reader.Named(reader.Field(root, QString(), "phase", game), "phase",
                                  Top("phase"), PhaseNames);
    snapshot.Pot = reader.Whole(reader.Field(root, QString(), "pot", game), "pot", Top("pot"));
    const QJsonArray hand =
        reader.List(reader.Field(root, QString(), "hand", game), "hand", Top("hand"));
    // Must precede the loop: a short list would otherwise show up as a card of the wrong kind, and
    // surplus cards would go unnoticed.
    if (hand.size() != HandSize) {
        reader.Fail("hand", TReader::At(TGameFileFaultCode::HandSize, Top("hand"),
                                        {hand.size(), HandSize}));
    }
    for (int k = 1; k <= HandSize; ++k) {
        // The snapshot's hand is indexed from 1 and the list from 0, so Hand[1] comes from
        // "hand/0".
        snapshot.Hand[k] = ReadCard(reader, hand.at(k - 1), k - 1);
    }
    return snapshot;
}

// Where in the file a fault of the rules lies.
QString PathOf(const TSnapshotFault& fault) {
    // The fault counts from 1 and the path from 0: entry 3 of player 2's totals lies at
    // "players/1/totals/2". Both prefixes are built whatever the part, and the cases that concern
    // no player or card ignore them.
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
    case TSnapshotPart::Rules:
        return "rules";
    }
    return QString();
}

// A fault of the text before any field is read.
TGameRead Refused(TGameFileFaultCode code, int line) {
    TGameFileFault fault;
    fault.Code = code;
    fault.Line = line;
    return {std::nullopt, std::nullopt, std::move(fault)};
}

} // namespace

TGameRead ParseGameText(const QByteArray& file) {
    // A byte-order mark, as some editors write one, is passed over before anything reads the
    // text: the parser, the search for keys given twice and the line numbers see the same text.
    const QByteArray text = file.startsWith(Utf8ByteOrderMark) ? file.sliced(3) : file;
    // Tested before parsing, so a blank file is called empty and not broken JSON.
    if (text.trimmed().isEmpty()) {
        return Refused(TGameFileFaultCode::Empty, 0);
    }
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    if (error.error != QJsonParseError::NoError) {
        TGameRead read =
            Refused(TGameFileFaultCode::NotJson, TJsonLines::LineAt(text, error.offset));
        read.Fault->ParseError = error.error;
        return read;
    }
    if (!document.isObject()) {
        return Refused(TGameFileFaultCode::NoObject, 1);
    }
    try {
        const TReader reader(text);
        // Has to come from the text: a parsed QJsonObject holds one value per key and no longer
        // shows that a key was repeated.
        if (const auto& duplicate = reader.Lines().Duplicate()) {
            TGameRead read = Refused(TGameFileFaultCode::FieldTwice, duplicate->Line);
            read.Fault->Text = duplicate->Key;
            return read;
        }
        TGameSnapshot game = ReadGame(reader, document.object());
        // Precedes the statistics and decisions, because ReadGameDecisions expects a game whose
        // rules have been checked.
        if (std::optional<TSnapshotFault> rules = CheckSnapshot(game, CountGraphemes)) {
            TGameFileFault fault;
            fault.Code = TGameFileFaultCode::Rules;
            // Taken while `rules` still holds the fault; the next line moves it away.
            const QString path = PathOf(*rules);
            fault.Rules = std::move(rules);
            reader.Fail(path, std::move(fault));
        }
        std::optional<TGameStats> stats;
        const QJsonObject root = document.object();
        if (root.contains(QLatin1String(GameFileStatistics))) {
            stats = ReadGameStats(reader, root.value(QLatin1String(GameFileStatistics)), game);
        }
        std::optional<TDecisionLog> decisions;
        if (root.contains(QLatin1String(GameFileDecisions))) {
            // Read after the statistics, whose counts must be at least what the turns give; null
            // tells the reader there are none to compare.
            decisions = ReadGameDecisions(reader, root.value(QLatin1String(GameFileDecisions)),
                                          game, stats ? &*stats : nullptr);
        }
        return {std::move(game), std::move(stats), std::nullopt, std::move(decisions)};
    } catch (const TGameFileFault& fault) {
        // A fault thrown while reading statistics or decisions also drops the game already
        // checked, so a file is taken whole or not at all.
        return {std::nullopt, std::nullopt, fault};
    }
}
