/*
 * Words a TRecordsFault in three layers: RecordsReasonText says what is wrong, RecordsProblemText
 * adds the player or record it concerns, and RecordsFaultText names the file. Two kinds, a file
 * error and too many names, get their own sentence in the outermost layer and skip the inner ones.
 */
#include "ui/text/RecordsText.h"
#include "platform/words/FileWords.h"

#include "savegame/Graphemes.h"

#include <QCoreApplication>

namespace {

// The context of this file's texts, as the translation files name it.
struct RecordsText {
    Q_DECLARE_TR_FUNCTIONS(RecordsText)
};

QString RecordsReasonText(const TRecordsFault& fault) {
    using TKind = TRecordsFault::TKind;
    switch (fault.Kind) {
    // These two have no reason in words and give an empty string; RecordsFaultText handles
    // FileError before it would come here.
    case TKind::None:
    case TKind::FileError:
        break;
    case TKind::NotJson:
        // Number is a byte position for this kind, but a count of names for TooManyNames.
        return RecordsText::tr("not JSON text (%1 at byte %2)")
            .arg(fault.Detail, QString::number(fault.Number));
    case TKind::NotRecordsFile:
        return RecordsText::tr("not a records file of Jorvalen");
    case TKind::OtherVersion:
        return RecordsText::tr("a version of the records file this program does not know");
    case TKind::PlayersNotList:
        return RecordsText::tr("\"players\" is not a list");
    case TKind::NotAnObject:
        return RecordsText::tr("not an object");
    case TKind::NotCount:
        return RecordsText::tr("\"%1\" is not a whole number from 0 up").arg(fault.Key);
    case TKind::NotName:
        // Both limits are told because characters outside ASCII take several bytes in UTF-8, so a
        // short name can still be too long in bytes.
        return RecordsText::tr(
                   "\"name\" is not a player's name of at most %1 characters and %2 bytes")
            .arg(QString::number(NameCapacity), QString::number(NameByteCapacity));
    case TKind::MoreWonThanPlayed:
        return RecordsText::tr("more games won than played");
    case TKind::NameTwice:
        return RecordsText::tr("the name %1 is listed twice").arg(fault.Name);
    case TKind::RecordOfZero:
        return RecordsText::tr("a record of 0");
    case TKind::TooManyNames:
        return RecordsText::tr("%1 names, more than the %2 the records keep")
            .arg(QString::number(fault.Number), QString::number(MaxRecordNames));
    }
    return {};
}

} // namespace

QString RecordsProblemText(const TRecordsFault& fault) {
    const QString reason = RecordsReasonText(fault);
    // 0 means that the fault belongs to no player; other numbers are printed as they are. A player
    // takes precedence over a Feat if both are set.
    if (fault.Player != 0) {
        return RecordsText::tr("player %1 of \"players\": %2")
            .arg(QString::number(fault.Player), reason);
    }
    if (!fault.Feat.isEmpty()) {
        return QCoreApplication::translate("RecordsText", "\"%1\": %2", "a record and its fault")
            .arg(fault.Feat, reason);
    }
    return reason;
}

QString RecordsFaultText(const TRecordsFault& fault) {
    if (fault.Kind == TRecordsFault::TKind::FileError) {
        return FileFaultText(fault.File);
    }
    // This must come before the general sentence, which would say that the file cannot be read.
    if (fault.Kind == TRecordsFault::TKind::TooManyNames) {
        return RecordsText::tr("The records file \"%1\" lists %2 names, but the records keep the "
                               "latest %3.")
            .arg(fault.Path, QString::number(fault.Number), QString::number(MaxRecordNames));
    }
    return RecordsText::tr("The records file \"%1\" cannot be read: %2.")
        .arg(fault.Path, RecordsProblemText(fault));
}
