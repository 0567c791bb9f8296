#include "platform/words/FileWords.h"

#include <QCoreApplication>
#include <QFile>

namespace {

// The context of this file's texts, as the translation files name it.
struct FileWords {
    Q_DECLARE_TR_FUNCTIONS(FileWords)
};

QString FileReasonText(const TFileFault& fault) {
    switch (fault.Reason) {
    case TFileReason::System:
        break;
    case TFileReason::NotRegularFile:
        return FileWords::tr("Not a regular file");
    case TFileReason::SettingsTooLarge:
        return FileWords::tr(
            "File too large: the settings would exceed 1 MiB, the most the program reads back");
    case TFileReason::RecordsTooLarge:
        return FileWords::tr(
            "File too large: the records would exceed 1 MiB, the most the program reads back");
    case TFileReason::NotText:
        return FileWords::tr("Not a text file in UTF-8: it is left as it is");
    }
    return QString::fromLocal8Bit(fault.SystemDetail);
}

} // namespace

QString FileFaultText(const TFileFault& fault) {
    const QString file = QFile::decodeName(QByteArray::fromStdString(fault.FileName));
    const QString reason = FileReasonText(fault);
    switch (fault.Action) {
    case TFileAction::Open:
        break;
    case TFileAction::Create:
        return FileWords::tr("Cannot create file \"%1\". %2").arg(file, reason);
    case TFileAction::Write:
        return FileWords::tr("Cannot write file \"%1\". %2").arg(file, reason);
    }
    return FileWords::tr("Cannot open file \"%1\". %2").arg(file, reason);
}
