/*
 * Turns a file fault into one translated message. FileFaultText picks the sentence by what was
 * being done to the file and ends it with the reason from FileReasonText, which is either the
 * program's own wording or the system's.
 */
#include "ui/text/FileWords.h"

#include <QCoreApplication>
#include <QFile>

namespace {

// Named for its file: the text layer's files are compiled as one in the unity build.
QString FileTr(const char* text) {
    return QCoreApplication::translate("FileWords", text);
}

QString FileReasonText(const TFileFault& fault) {
    switch (fault.Reason) {
    case TFileReason::System:
        break;
    case TFileReason::NotRegularFile:
        return FileTr("Not a regular file");
    case TFileReason::SettingsTooLarge:
        return FileTr(
            "File too large: the settings would exceed 1 MiB, the most the program reads back");
    case TFileReason::RecordsTooLarge:
        return FileTr(
            "File too large: the records would exceed 1 MiB, the most the program reads back");
    }
    // Only a System fault gets here by its case; its detail is the system's own text, in the
    // locale's encoding.
    return QString::fromLocal8Bit(fault.SystemDetail);
}

} // namespace

QString FileFaultText(const TFileFault& fault) {
    // The name is held as the bytes the file system uses, so it is decoded as a file name and not
    // as plain text.
    const QString file = QFile::decodeName(QByteArray::fromStdString(fault.FileName));
    const QString reason = FileReasonText(fault);
    switch (fault.Action) {
    // Leaves the switch for the sentence at the end, which also serves as the fallback.
    case TFileAction::Open:
        break;
    case TFileAction::Create:
        return FileTr("Cannot create file \"%1\". %2").arg(file, reason);
    case TFileAction::Write:
        return FileTr("Cannot write file \"%1\". %2").arg(file, reason);
    }
    return FileTr("Cannot open file \"%1\". %2").arg(file, reason);
}
