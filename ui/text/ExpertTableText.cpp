/*
 * Words two things about the Expert's table: why a table file is refused, and how long a
 * computation still takes. Both functions work from their arguments alone. The fault's kind
 * decides which of its other fields are read, and the time is rounded so that the display never
 * promises zero.
 */
#include "ui/text/ExpertTableText.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace {

// The context of this file's texts, as the translation files name it.
struct ExpertTableText {
    Q_DECLARE_TR_FUNCTIONS(ExpertTableText)
};

} // namespace

// Number has two meanings: the file's format version for OtherVersion, its size in bytes for
// WrongSize.
QString ExpertTableFaultText(const TExpertTableFault& fault) {
    using TKind = TExpertTableFault::TKind;
    const QString file = QString::fromStdString(fault.File);
    switch (fault.Kind) {
    case TKind::None:
        break;
    case TKind::CannotOpen:
        // The system's message comes in the locale's encoding, while the file name is read as
        // UTF-8.
        return ExpertTableText::tr("The expert table %1 cannot be read: %2.")
            .arg(file, QString::fromLocal8Bit(fault.SystemDetail));
    case TKind::CannotRead:
        return ExpertTableText::tr("The expert table %1 cannot be read.").arg(file);
    case TKind::NotATable:
        return ExpertTableText::tr("%1 is not an expert table.").arg(file);
    case TKind::CutShort:
        return ExpertTableText::tr("The expert table %1 is damaged: it is cut short.").arg(file);
    case TKind::OtherVersion:
        return ExpertTableText::tr(
                   "The expert table %1 has format version %2; this program reads version %3.")
            .arg(file, QString::number(fault.Number), QString::number(ExpertTableVersion));
    case TKind::WrongSize:
        return ExpertTableText::tr(
                   "The expert table %1 is damaged: it holds %2 bytes instead of %3.")
            .arg(file, QString::number(fault.Number), QString::number(fault.Expected));
    case TKind::WrongChecksum:
        return ExpertTableText::tr("The expert table %1 is damaged: its checksum does not match.")
            .arg(file);
    case TKind::OtherRules:
        return ExpertTableText::tr(
                   "The expert table %1 was computed for other rules than the game's.")
            .arg(file);
    }
    return {};
}

QString SolveTimeLeftText(double secondsLeft) {
    // Written as a negated comparison so that NaN, which fails every comparison, also counts as
    // unknown.
    if (!(secondsLeft >= 0)) {
        return ExpertTableText::tr("Time left: estimating");
    }
    // From 59.5 on, rounding would show 60 s, so minutes take over there. Below it, 0.2 rounds to
    // 0 and is raised to 1.
    if (secondsLeft < 59.5) {
        return ExpertTableText::tr("Time left: about %1 s")
            .arg(std::max(1L, std::lround(secondsLeft)));
    }
    // Minutes are rounded up: 59.5 seconds give 1 min, 61 give 2.
    return ExpertTableText::tr("Time left: about %1 min")
        .arg(std::lround(std::ceil(secondsLeft / 60)));
}
