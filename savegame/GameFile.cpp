#include "savegame/GameFile.h"

#include "diagnostics/LogCategories.h"
#include "platform/ini/EFileError.h"
#include "platform/ini/FileBytes.h"

#include <QFile>
#include <QFileInfo>

namespace {

std::string LocalName(const QString& fileName) {
    return QFile::encodeName(fileName).toStdString();
}

QString SizeLimit() {
    static_assert(MaxGameFileSize == 1024 * 1024, "the message names the size");
    return QStringLiteral("a game file holds at most 1 MiB");
}

// The file layer of the settings does the careful reading and writing; its own cap must allow
// every game file.
static_assert(MaxGameFileSize <= MaxIniFileSize);

TGameRead ReadWholeGameFile(const QString& fileName) {
    const QFileInfo info(fileName);
    // Told before any byte is read, so a huge file costs nothing.
    if (info.isFile() && static_cast<std::size_t>(info.size()) > MaxGameFileSize) {
        return {std::nullopt, std::nullopt,
                QStringLiteral("\"%1\" is %2 bytes long, but %3")
                    .arg(fileName, QString::number(info.size()), SizeLimit())};
    }
    try {
        const std::optional<std::string> bytes = ReadFileBytes(LocalName(fileName));
        if (!bytes) {
            return {std::nullopt, std::nullopt,
                    QStringLiteral("\"%1\" does not exist").arg(fileName)};
        }
        return ParseGameText(QByteArray::fromStdString(*bytes));
    } catch (const EFileError& error) {
        return {std::nullopt, std::nullopt, QString::fromLocal8Bit(error.what())};
    }
}

QString WriteWholeGameFile(const QString& fileName, const TGameSnapshot& game,
                           const TGameStats* stats, const TDecisionLog* decisions) {
    // Only what the reader takes is written, so every game kept can be loaded again.
    if (const std::optional<TSnapshotFault> fault = CheckSnapshot(game, CountGraphemes)) {
        return QStringLiteral("The game cannot be kept in a file: %1")
            .arg(QString::fromStdString(fault->Text));
    }
    const QByteArray text = GameText(game, stats, decisions);
    if (static_cast<std::size_t>(text.size()) > MaxGameFileSize) {
        return QStringLiteral("The game is %1 bytes long, but %2")
            .arg(QString::number(text.size()), SizeLimit());
    }
    try {
        ReplaceFileBytes(LocalName(fileName), text.toStdString());
        return QString();
    } catch (const EFileError& error) {
        return QString::fromLocal8Bit(error.what());
    }
}

} // namespace

TGameRead ReadGameFile(const QString& fileName) {
    TGameRead read = ReadWholeGameFile(fileName);
    if (read.Game) {
        qCInfo(LogGameFiles).noquote() << "read" << QFileInfo(fileName).absoluteFilePath();
    } else {
        qCWarning(LogGameFiles).noquote()
            << QFileInfo(fileName).absoluteFilePath() << "cannot be read:" << read.Error;
    }
    return read;
}

QString WriteGameFile(const QString& fileName, const TGameSnapshot& game, const TGameStats* stats,
                      const TDecisionLog* decisions) {
    QString error = WriteWholeGameFile(fileName, game, stats, decisions);
    if (error.isEmpty()) {
        qCInfo(LogGameFiles).noquote() << "wrote" << QFileInfo(fileName).absoluteFilePath();
    } else {
        qCWarning(LogGameFiles).noquote()
            << QFileInfo(fileName).absoluteFilePath() << "was not written:" << error;
    }
    return error;
}
