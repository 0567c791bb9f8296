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
#include <vector>

namespace {

constexpr const char* FormatName = "Jorvalen records";
constexpr int FormatVersion = 1;
/// No count of games or points comes near this; anything above is not ours.
constexpr double MostCounted = 1'000'000'000;

struct TFeatField {
    TFeat TRecords::*Feat;
    const char* Key;
    const char* ValueKey;
};
constexpr TFeatField FeatFields[] = {
    {&TRecords::FewestTurnsToWin, "fewestTurnsToWin", "turns"},
    {&TRecords::BestTurn, "bestTurn", "points"},
    {&TRecords::LongestGame, "longestGame", "turns"},
};

QString NameOf(const std::string& name) {
    return QString::fromStdString(name);
}

// Reads a whole count from 0 up, or says why not.
bool ReadCount(const QJsonObject& object, const char* key, std::int32_t& count, QString& error) {
    const QJsonValue value = object.value(QLatin1String(key));
    const double number = value.toDouble(-1);
    if (!value.isDouble() || number < 0 || number > MostCounted ||
        number != static_cast<double>(static_cast<std::int32_t>(number))) {
        error = QStringLiteral("\"%1\" is not a whole number from 0 up").arg(QLatin1String(key));
        return false;
    }
    count = static_cast<std::int32_t>(number);
    return true;
}

// Reads a player's name as the game keeps names, or says why not.
bool ReadName(const QJsonObject& object, std::string& name, QString& error) {
    const QJsonValue value = object.value(QLatin1String("name"));
    const QString text = value.toString();
    if (!value.isString() || CutToName(text) != text) {
        error = QStringLiteral("\"name\" is not a player's name of at most %1 characters and %2 "
                               "bytes")
                    .arg(NameCapacity)
                    .arg(NameByteCapacity);
        return false;
    }
    name = text.toStdString();
    return true;
}

bool ReadPlayers(const QJsonValue& list, TRecords& records, QString& error) {
    if (!list.isArray()) {
        error = QStringLiteral("\"players\" is not a list");
        return false;
    }
    const QJsonArray players = list.toArray();
    for (qsizetype k = 0; k < players.size(); ++k) {
        const QString place = QStringLiteral("player %1 of \"players\": ").arg(k + 1);
        if (!players[k].isObject()) {
            error = place + QStringLiteral("not an object");
            return false;
        }
        const QJsonObject player = players[k].toObject();
        std::string name;
        TNameRecord record;
        if (!ReadName(player, name, error) || !ReadCount(player, "played", record.Played, error) ||
            !ReadCount(player, "won", record.Won, error)) {
            error = place + error;
            return false;
        }
        if (record.Won > record.Played) {
            error = place + QStringLiteral("more games won than played");
            return false;
        }
        if (!records.Names.emplace(name, record).second) {
            error = place + QStringLiteral("the name %1 is listed twice").arg(NameOf(name));
            return false;
        }
        records.ByAge.push_back(name); // the file lists the names from the oldest
    }
    return true;
}

bool ReadFeat(const QJsonObject& root, const TFeatField& field, TRecords& records, QString& error) {
    const QJsonValue value = root.value(QLatin1String(field.Key));
    if (value.isUndefined() || value.isNull()) {
        return true; // nobody holds it yet
    }
    TFeat feat;
    if (!value.isObject() || !ReadCount(value.toObject(), field.ValueKey, feat.Value, error) ||
        !ReadName(value.toObject(), feat.Name, error)) {
        error = QStringLiteral("\"%1\": %2")
                    .arg(QLatin1String(field.Key),
                         value.isObject() ? error : QStringLiteral("not an object"));
        return false;
    }
    if (feat.Value == 0) {
        error = QStringLiteral("\"%1\": a record of 0").arg(QLatin1String(field.Key));
        return false;
    }
    records.*field.Feat = feat;
    return true;
}

// The names from the oldest: those the list by age misses first, in the order of the names.
std::vector<std::string> NamesByAge(const TRecords& records) {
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
        return {};
    }
    return folder + QStringLiteral("/records.json");
}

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

std::optional<TRecords> DecodeRecords(const QByteArray& bytes, QString& error) {
    QJsonParseError parse{};
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &parse);
    if (parse.error != QJsonParseError::NoError) {
        error = QStringLiteral("not JSON text (%1 at byte %2)")
                    .arg(parse.errorString())
                    .arg(parse.offset);
        return std::nullopt;
    }
    const QJsonObject root = document.object();
    if (!document.isObject() || root.value(QStringLiteral("format")) != QLatin1String(FormatName)) {
        error = QStringLiteral("not a records file of Jorvalen");
        return std::nullopt;
    }
    if (root.value(QStringLiteral("version")) != FormatVersion) {
        error = QStringLiteral("a version of the records file this program does not know");
        return std::nullopt;
    }
    TRecords records;
    if (!ReadPlayers(root.value(QStringLiteral("players")), records, error)) {
        return std::nullopt;
    }
    for (const TFeatField& field : FeatFields) {
        if (!ReadFeat(root, field, records, error)) {
            return std::nullopt;
        }
    }
    return records;
}

TRecordsRead ReadRecordsFile(const QString& path) {
    TRecordsRead read;
    const std::string name = QFile::encodeName(path).toStdString();
    std::optional<std::string> bytes;
    try {
        bytes = ReadFileBytes(name);
    } catch (const EFileError& e) {
        read.Error = QString::fromLocal8Bit(e.what());
        qCWarning(LogRecords).noquote() << read.Error;
        return read;
    }
    if (!bytes) {
        qCInfo(LogRecords).noquote() << path << "does not exist yet: no records";
        read.Records = TRecords{};
        return read;
    }
    QString error;
    read.Records = DecodeRecords(QByteArray::fromStdString(*bytes), error);
    if (!read.Records) {
        read.Error = QStringLiteral("The records file \"%1\" cannot be read: %2.").arg(path, error);
        qCWarning(LogRecords).noquote() << read.Error;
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
