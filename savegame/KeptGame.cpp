/*
 * Moves one unfinished game to and from a single file. Keep makes the folder and writes the game;
 * Take reads it back and hands it out only after the file has been removed. A file that cannot be
 * read is renamed, failing that removed, failing that left, and the returned fate tells which.
 */
#include "savegame/KeptGame.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <cerrno>
#include <cstring>

#include <unistd.h>

QString KeptGameFileName() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return folder.isEmpty()
               ? QString()
               : QDir(folder).filePath(
                     QStringLiteral("last-game.%1").arg(QLatin1String(GameFileSuffix)));
}

int RemoveFile(const QString& fileName) {
    return ::unlink(QFile::encodeName(fileName).constData()) == 0 ? 0 : errno;
}

bool TKeptGame::Exists() const {
    return !fileName_.isEmpty() && QFileInfo::exists(fileName_);
}

std::optional<TKeepFault> TKeptGame::Keep(const TGameSnapshot& game, const TGameStats* stats,
                                          const TDecisionLog* decisions) const {
    if (fileName_.isEmpty()) {
        return std::nullopt;
    }
    const QString folder = QFileInfo(fileName_).absolutePath();
    if (!QDir().mkpath(folder)) {
        return TKeepFault{folder, std::nullopt};
    }
    if (std::optional<TGameFileFault> fault = WriteGameFile(fileName_, game, stats, decisions)) {
        return TKeepFault{QString(), std::move(fault)};
    }
    return std::nullopt;
}

TKeptRead TKeptGame::Take() const {
    TKeptRead taken{ReadGameFile(fileName_), TKeptRead::TFate::Taken, QString()};
    if (taken.Read.Game) {
        // ENOENT counts as removed: the file is already gone, so the game cannot be taken again.
        if (const int error = remove_(fileName_); error != 0 && error != ENOENT) {
            TGameFileFault fault;
            fault.Code = TGameFileFaultCode::NotRemoved;
            fault.Text = QString::fromLocal8Bit(std::strerror(error));
            // The whole result is replaced, so the game already read is dropped and only the fault
            // goes back.
            taken.Read = {std::nullopt, std::nullopt, std::move(fault)};
            taken.Fate = TKeptRead::TFate::Left;
        }
        return taken;
    }
    const QString aside = fileName_ + QStringLiteral(".bad");
    // QFile::rename does not overwrite, so an older .bad file must go first or the rename would
    // fail.
    QFile::remove(aside);
    if (QFile::rename(fileName_, aside)) {
        taken.Fate = TKeptRead::TFate::SetAside;
        taken.Aside = aside;
    } else if (QFile::remove(fileName_)) {
        taken.Fate = TKeptRead::TFate::Removed;
    } else {
        taken.Fate = TKeptRead::TFate::Left;
    }
    return taken;
}
