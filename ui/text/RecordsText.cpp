#include "ui/text/RecordsText.h"
#include "ui/text/FileWords.h"

#include "savegame/Graphemes.h"

#include <QCoreApplication>

namespace {

// Named for its file: the text layer's files are compiled as one in the unity build.
QString RecordsTr(const char* text) {
    return QCoreApplication::translate("RecordsText", text);
}

QString RecordsReasonText(const TRecordsFault& fault) {
    using TKind = TRecordsFault::TKind;
    switch (fault.Kind) {
    case TKind::None:
    case TKind::FileError:
        break;
    case TKind::NotJson:
        return RecordsTr("not JSON text (%1 at byte %2)")
            .arg(fault.Detail, QString::number(fault.Number));
    case TKind::NotRecordsFile:
        return RecordsTr("not a records file of Jorvalen");
    case TKind::OtherVersion:
        return RecordsTr("a version of the records file this program does not know");
    case TKind::PlayersNotList:
        return RecordsTr("\"players\" is not a list");
    case TKind::NotAnObject:
        return RecordsTr("not an object");
    case TKind::NotCount:
        return RecordsTr("\"%1\" is not a whole number from 0 up").arg(fault.Key);
    case TKind::NotName:
        return RecordsTr("\"name\" is not a player's name of at most %1 characters and %2 bytes")
            .arg(QString::number(NameCapacity), QString::number(NameByteCapacity));
    case TKind::MoreWonThanPlayed:
        return RecordsTr("more games won than played");
    case TKind::NameTwice:
        return RecordsTr("the name %1 is listed twice").arg(fault.Name);
    case TKind::RecordOfZero:
        return RecordsTr("a record of 0");
    }
    return {};
}

} // namespace

QString RecordsProblemText(const TRecordsFault& fault) {
    const QString reason = RecordsReasonText(fault);
    if (fault.Player != 0) {
        return RecordsTr("player %1 of \"players\": %2").arg(QString::number(fault.Player), reason);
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
    return RecordsTr("The records file \"%1\" cannot be read: %2.")
        .arg(fault.Path, RecordsProblemText(fault));
}
