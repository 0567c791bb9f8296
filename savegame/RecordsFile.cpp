/*
 * Turns the records into indented JSON and back. Reading goes from the file's bytes through
 * DecodeRecords, which checks the top object, then the players, then the record fields, and stops
 * at the first fault. The small readers say what is wrong; their callers add the player number or
 * the record key, and ReadRecordsFile adds the path. Encoding and decoding share the format name,
 * the version and FeatFields, so a change to one of these changes both directions. Writing encodes
 * first and then replaces the file's bytes.
 */
#include "savegame/RecordsFile.h"

#include "diagnostics/LogCategories.h"
#include "platform/ini/EFileError.h"
#include "platform/ini/FileBytes.h"
#include "savegame/Graphemes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr const char* FormatName = "Jorvalen records";
// The decoder takes exactly this number, so raising it makes files already written fail as
// OtherVersion.
constexpr int FormatVersion = 1;
/// No count of games or points comes near this; anything above is not ours.
constexpr double MostCounted = MostRecordCount;

struct TFeatField {
    TFeat TRecords::*Feat;
    const char* Key;
    const char* ValueKey;
};
// Both directions loop over this table, so a record added here is written and read alike. The
// order decides which of several bad records is reported: the first one.
constexpr TFeatField FeatFields[] = {
    {&TRecords::FewestTurnsToWin, "fewestTurnsToWin", "turns"},
    {&TRecords::BestTurn, "bestTurn", "points"},
    {&TRecords::LongestGame, "longestGame", "turns"},
};

QString NameOf(const std::string& name) {
    return QString::fromStdString(name);
}

using TFaultKind = TRecordsFault::TKind;

// Starts from an empty fault, so no Key, Player or Feat of an earlier one is left over.
TRecordsFault FaultOf(TFaultKind kind) {
    TRecordsFault fault;
    fault.Kind = kind;
    return fault;
}

// Reads a whole count from 0 up, or says why not.
bool ReadCount(const QJsonObject& object, const char* key, std::int32_t& count,
               TRecordsFault& fault) {
    // A missing key gives an undefined value, which fails isDouble and is reported as NotCount
    // too.
    const QJsonValue value = object.value(QLatin1String(key));
    const double number = value.toDouble(-1);
    // The range is tested before the cast, as casting a double that an int32 cannot hold is
    // undefined. The cast then finds fractions: 2.5 becomes 2, and 2 is not 2.5.
    if (!value.isDouble() || number < 0 || number > MostCounted ||
        number != static_cast<double>(static_cast<std::int32_t>(number))) {
        fault = FaultOf(TFaultKind::NotCount);
        fault.Key = QLatin1String(key);
        return false;
    }
    count = static_cast<std::int32_t>(number);
    return true;
}

// Reads a player's name as the game keeps names, or says why not.
bool ReadName(const QJsonObject& object, std::string& name, TRecordsFault& fault) {
    const QJsonValue value = object.value(QLatin1String("name"));
    const QString text = value.toString();
    // The text must come through CutToName unchanged: a name it would shorten is refused, not
    // silently cut, so two long names cannot merge into one.
    if (!value.isString() || CutToName(text) != text) {
        fault = FaultOf(TFaultKind::NotName);
        return false;
    }
    name = text.toStdString();
    return true;
}

bool ReadPlayers(const QJsonValue& list, TRecords& records, TRecordsFault& fault) {
    if (!list.isArray()) {
        fault = FaultOf(TFaultKind::PlayersNotList);
        return false;
    }
    const QJsonArray players = list.toArray();
    for (qsizetype k = 0; k < players.size(); ++k) {
        // Adds the player's place, counted from 1, and returns false so that the loop can return
        // its result. The fault comes by value because one caller passes `fault` itself, which is
        // then assigned to.
        const auto fail = [&fault, k](TRecordsFault found) {
            fault = std::move(found);
            fault.Player = static_cast<int>(k + 1);
            return false;
        };
        if (!players[k].isObject()) {
            return fail(FaultOf(TFaultKind::NotAnObject));
        }
        const QJsonObject player = players[k].toObject();
        std::string name;
        TNameRecord record;
        if (!ReadName(player, name, fault) || !ReadCount(player, "played", record.Played, fault) ||
            !ReadCount(player, "won", record.Won, fault)) {
            return fail(fault);
        }
        if (record.Won > record.Played) {
            return fail(FaultOf(TFaultKind::MoreWonThanPlayed));
        }
        // emplace keeps the first entry and gives false in `second` when the name is there
        // already.
        if (!records.Names.emplace(name, record).second) {
            TRecordsFault twice = FaultOf(TFaultKind::NameTwice);
            twice.Name = NameOf(name);
            return fail(twice);
        }
        records.ByAge.push_back(name); // the file lists the names from the oldest
    }
    return true;
}

bool ReadFeat(const QJsonObject& root, const TFeatField& field, TRecords& records,
              TRecordsFault& fault) {
    const QJsonValue value = root.value(QLatin1String(field.Key));
    if (value.isUndefined() || value.isNull()) {
        return true; // nobody holds it yet
    }
    // Filled apart from the records, so a half-read feat does not reach them.
    TFeat feat;
    if (!value.isObject()) {
        fault = FaultOf(TFaultKind::NotAnObject);
    } else if (ReadCount(value.toObject(), field.ValueKey, feat.Value, fault) &&
               ReadName(value.toObject(), feat.Name, fault)) {
        if (feat.Value != 0) {
            records.*field.Feat = feat;
            return true;
        }
        // Both fields were read, but 0 stands for a record nobody holds and is left out when
        // writing, so a stored 0 is refused.
        fault = FaultOf(TFaultKind::RecordOfZero);
    }
    // Set last, since the readers and FaultOf replace the whole fault.
    fault.Feat = QLatin1String(field.Key);
    return false;
}

// The reason of a fault in the file's bytes, in English, with its place.
QString ProblemEnglish(const TRecordsFault& fault) {
    QString reason;
    switch (fault.Kind) {
    // No reason is worded here: RecordsFaultEnglish handles a FileError itself and does not come
    // this far with it.
    case TFaultKind::None:
    case TFaultKind::FileError:
        break;
    case TFaultKind::NotJson:
        reason =
            QStringLiteral("not JSON text (%1 at byte %2)").arg(fault.Detail).arg(fault.Number);
        break;
    case TFaultKind::NotRecordsFile:
        reason = QStringLiteral("not a records file of Jorvalen");
        break;
    case TFaultKind::OtherVersion:
        reason = QStringLiteral("a version of the records file this program does not know");
        break;
    case TFaultKind::PlayersNotList:
        reason = QStringLiteral("\"players\" is not a list");
        break;
    case TFaultKind::NotAnObject:
        reason = QStringLiteral("not an object");
        break;
    case TFaultKind::NotCount:
        reason = QStringLiteral("\"%1\" is not a whole number from 0 up").arg(fault.Key);
        break;
    case TFaultKind::NotName:
        reason = QStringLiteral("\"name\" is not a player's name of at most %1 characters and %2 "
                                "bytes")
                     .arg(NameCapacity)
                     .arg(NameByteCapacity);
        break;
    case TFaultKind::MoreWonThanPlayed:
        reason = QStringLiteral("more games won than played");
        break;
    case TFaultKind::NameTwice:
        reason = QStringLiteral("the name %1 is listed twice").arg(fault.Name);
        break;
    case TFaultKind::RecordOfZero:
        reason = QStringLiteral("a record of 0");
        break;
    case TFaultKind::TooManyNames:
        reason = QStringLiteral("%1 names, more than the %2 the records keep")
                     .arg(fault.Number)
                     .arg(MaxRecordNames);
        break;
    }
    if (fault.Player != 0) {
        return QStringLiteral("player %1 of \"players\": %2").arg(fault.Player).arg(reason);
    }
    if (!fault.Feat.isEmpty()) {
        return QStringLiteral("\"%1\": %2").arg(fault.Feat, reason);
    }
    return reason;
}

// The names from the oldest: those the list by age misses first, in the order of the names.
std::vector<std::string> NamesByAge(const TRecords& records) {
    // Example: with Ann, Bob and Cy in Names and Cy, Ann, Dan in ByAge the result is Bob, Cy, Ann.
    // Dan has no record and is dropped, so Names.at in EncodeRecords finds each name it is given.
    const std::set<std::string> listed(records.ByAge.begin(), records.ByAge.end());
    std::vector<std::string> names;
    for (const auto& [name, record] : records.Names) {
        if (listed.count(name) == 0) {
            names.push_back(name);
        }
    }
    for (const std::string& name : records.ByAge) {
        if (records.Names.count(name) != 0) {
            names.push_back(name);
        }
    }
    return names;
}

} // namespace

QString RecordsFilePath() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // Without a home of its own the program keeps no records, rather than write them anywhere.
    if (folder.isEmpty() || !QDir::isAbsolutePath(folder)) {
        // With an empty path TRecordsKeeper holds the records in memory only.
        return {};
    }
    return folder + QStringLiteral("/records.json");
}

// Counts are written as they are, so they must not pass MostRecordCount, or ReadCount would refuse
// the file; TRecordsKeeper cuts them down before it saves a won game.
QByteArray EncodeRecords(const TRecords& records) {
    QJsonObject root;
    root.insert(QStringLiteral("format"), QLatin1String(FormatName));
    root.insert(QStringLiteral("version"), FormatVersion);
    QJsonArray players;
    for (const std::string& name : NamesByAge(records)) {
        const TNameRecord& record = records.Names.at(name);
        players.append(QJsonObject{{QStringLiteral("name"), NameOf(name)},
                                   {QStringLiteral("played"), record.Played},
                                   {QStringLiteral("won"), record.Won}});
    }
    root.insert(QStringLiteral("players"), players);
    for (const TFeatField& field : FeatFields) {
        const TFeat& feat = records.*field.Feat;
        if (feat.Value != 0) {
            root.insert(QLatin1String(field.Key),
                        QJsonObject{{QLatin1String(field.ValueKey), feat.Value},
                                    {QStringLiteral("name"), NameOf(feat.Name)}});
        }
    }
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

QString RecordsFaultEnglish(const TRecordsFault& fault) {
    if (fault.Kind == TFaultKind::FileError) {
        return QString::fromLocal8Bit(FileFaultEnglish(fault.File));
    }
    // Both texts go in by one arg call, so a percent sign in the path is not taken for a
    // placeholder.
    return QStringLiteral("The records file \"%1\" cannot be read: %2.")
        .arg(fault.Path, ProblemEnglish(fault));
}

std::optional<TRecords> DecodeRecords(const QByteArray& bytes, TRecordsFault& fault) {
    QJsonParseError parse{};
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &parse);
    if (parse.error != QJsonParseError::NoError) {
        fault = FaultOf(TFaultKind::NotJson);
        fault.Detail = parse.errorString();
        fault.Number = parse.offset;
        return std::nullopt;
    }
    // object() gives an empty object when the text holds a list, so it can be called before
    // isObject is asked.
    const QJsonObject root = document.object();
    if (!document.isObject() || root.value(QStringLiteral("format")) != QLatin1String(FormatName)) {
        fault = FaultOf(TFaultKind::NotRecordsFile);
        return std::nullopt;
    }
    // Checked after the format, so a foreign JSON file is reported as no records file rather than
    // as another version.
    if (root.value(QStringLiteral("version")) != FormatVersion) {
        fault = FaultOf(TFaultKind::OtherVersion);
        return std::nullopt;
    }
    // Goes out only when whole: a fault returns none and drops the players read so far. The number
    // of names is not checked here; TRecordsKeeper does that.
    TRecords records;
    if (!ReadPlayers(root.value(QStringLiteral("players")), records, fault)) {
        return std::nullopt;
    }
    for (const TFeatField& field : FeatFields) {
        if (!ReadFeat(root, field, records, fault)) {
            return std::nullopt;
        }
    }
    return records;
}

TRecordsRead ReadRecordsFile(const QString& path) {
    TRecordsRead read;
    const std::string name = QFile::encodeName(path).toStdString();
    // Stays empty when there is no file yet; a file that cannot be read throws instead.
    std::optional<std::string> bytes;
    try {
        bytes = ReadFileBytes(name);
    } catch (const EFileError& e) {
        read.Fault = FaultOf(TFaultKind::FileError);
        read.Fault.Path = path;
        read.Fault.File = e.Fault();
        qCWarning(LogRecords).noquote() << RecordsFaultEnglish(read.Fault);
        return read;
    }
    if (!bytes) {
        qCInfo(LogRecords).noquote() << path << "does not exist yet: no records";
        read.Records = TRecords{};
        return read;
    }
    read.Records = DecodeRecords(QByteArray::fromStdString(*bytes), read.Fault);
    if (!read.Records) {
        // DecodeRecords sees only bytes and replaces the fault, so the path is added after it.
        read.Fault.Path = path;
        qCWarning(LogRecords).noquote() << RecordsFaultEnglish(read.Fault);
    } else {
        qCInfo(LogRecords).noquote() << "read" << path;
    }
    return read;
}

void WriteRecordsFile(const QString& path, const TRecords& records) {
    // A folder that cannot be made shows as the file that cannot be created.
    QDir().mkpath(QFileInfo(path).absolutePath());
    const std::string name = QFile::encodeName(path).toStdString();
    const QByteArray bytes = EncodeRecords(records);
    try {
        // The records are kept far below this (MaxRecordNames); told here in the records' own
        // words.
        if (static_cast<std::size_t>(bytes.size()) > MaxIniFileSize) {
            // Thrown inside the try, so the catch below logs it like a failed write and passes it
            // on.
            throw EFileError(
                TFileFault{TFileAction::Write, name, TFileReason::RecordsTooLarge, {}});
        }
        ReplaceFileBytes(name, bytes.toStdString());
    } catch (const EFileError& e) {
        qCWarning(LogRecords).noquote() << QString::fromLocal8Bit(e.what());
        throw;
    }
    qCInfo(LogRecords).noquote() << "wrote" << path;
}
