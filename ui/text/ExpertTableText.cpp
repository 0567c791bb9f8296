#include "ui/text/ExpertTableText.h"

#include <QCoreApplication>

namespace {

// Named for its file: the text layer's files are compiled as one in the unity build.
QString ExpertTr(const char* text) {
    return QCoreApplication::translate("ExpertTableText", text);
}

} // namespace

QString ExpertTableFaultText(const TExpertTableFault& fault) {
    using TKind = TExpertTableFault::TKind;
    const QString file = QString::fromStdString(fault.File);
    switch (fault.Kind) {
    case TKind::None:
        break;
    case TKind::CannotOpen:
        return ExpertTr("The expert table %1 cannot be read: %2.")
            .arg(file, QString::fromLocal8Bit(fault.SystemDetail));
    case TKind::CannotRead:
        return ExpertTr("The expert table %1 cannot be read.").arg(file);
    case TKind::NotATable:
        return ExpertTr("%1 is not an expert table.").arg(file);
    case TKind::CutShort:
        return ExpertTr("The expert table %1 is damaged: it is cut short.").arg(file);
    case TKind::OtherVersion:
        return ExpertTr("The expert table %1 has format version %2; this program reads version %3.")
            .arg(file, QString::number(fault.Number), QString::number(ExpertTableVersion));
    case TKind::WrongSize:
        return ExpertTr("The expert table %1 is damaged: it holds %2 bytes instead of %3.")
            .arg(file, QString::number(fault.Number), QString::number(ExpertTableFileSize));
    case TKind::WrongChecksum:
        return ExpertTr("The expert table %1 is damaged: its checksum does not match.").arg(file);
    case TKind::OtherRules:
        return ExpertTr("The expert table %1 was computed for other rules than this program's.")
            .arg(file);
    }
    return {};
}
