#include "savegame/KeptGame.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

QString KeptGameFileName() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return folder.isEmpty()
               ? QString()
               : QDir(folder).filePath(
                     QStringLiteral("last-game.%1").arg(QLatin1String(GameFileSuffix)));
}

bool TKeptGame::Exists() const {
    return !fileName_.isEmpty() && QFileInfo::exists(fileName_);
}

QString TKeptGame::Keep(const TGameSnapshot& game, const TGameStats* stats) const {
    if (fileName_.isEmpty()) {
        return QString();
    }
    const QString folder = QFileInfo(fileName_).absolutePath();
    if (!QDir().mkpath(folder)) {
        return QStringLiteral("The folder \"%1\" cannot be made.").arg(folder);
    }
    return WriteGameFile(fileName_, game, stats);
}

TGameRead TKeptGame::Take() const {
    TGameRead read = ReadGameFile(fileName_);
    if (read.Game) {
        QFile::remove(fileName_);
        return read;
    }
    const QString aside = fileName_ + QStringLiteral(".bad");
    QFile::remove(aside);
    if (QFile::rename(fileName_, aside)) {
        read.Error += QStringLiteral("\n\nThe file was set aside as \"%1\".").arg(aside);
    } else if (QFile::remove(fileName_)) {
        read.Error += QStringLiteral("\n\nThe file was removed.");
    }
    return read;
}
