/*
 * Turns the notes about the settings file's reads, writes and failures into lines of the
 * LogSettings category. LogSettingsFile registers Log as the listener, which then words each note
 * by its kind.
 */
#include "diagnostics/SettingsLog.h"

#include "diagnostics/LogCategories.h"
#include "platform/ini/IniFileNotes.h"

#include <QDir>
#include <QFile>

namespace {

void Log(const TIniFileNote& note) {
    // Every setting read opens the file afresh, so a silent log costs no more than this test.
    if (!LogSettings().isInfoEnabled() && !LogSettings().isWarningEnabled()) {
        return;
    }
    // A relative name is completed from the folder current at this moment, an absolute one stays
    // as it is.
    const QString file = QDir::current().absoluteFilePath(QFile::decodeName(note.FileName.c_str()));
    switch (note.Kind) {
    case TIniFileNote::TKind::Read:
        qCInfo(LogSettings).noquote()
            << "read" << file << QStringLiteral("(%1 bytes)").arg(note.Size);
        break;
    case TIniFileNote::TKind::Missing:
        qCInfo(LogSettings).noquote() << file << "does not exist: every setting has its default";
        break;
    case TIniFileNote::TKind::Written:
        qCInfo(LogSettings).noquote()
            << "wrote" << file << QStringLiteral("(%1 bytes)").arg(note.Size);
        break;
    case TIniFileNote::TKind::Failed:
        qCWarning(LogSettings).noquote() << QString::fromLocal8Bit(note.Error.c_str())
                                         << QStringLiteral("(in %1)").arg(QDir::currentPath());
        break;
    }
}

} // namespace

void LogSettingsFile() {
    ListenToIniFiles(Log);
}
