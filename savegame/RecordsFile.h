// The records file: the records across games as a small JSON text in the user's application
// data folder, checked whole on reading and replaced whole on writing.
#pragma once

#include "platform/ini/EFileError.h"
#include "stats/Records.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>

/// The most games a count of the records file holds; counts stop here, so that the file the
/// program writes is always one it reads back.
inline constexpr std::int32_t MostRecordCount = 1'000'000'000;

/// Where the program keeps its records: a file in the user's application data folder; empty
/// when the user has no such folder.
QString RecordsFilePath();

/// The bytes of the records file for the records.
QByteArray EncodeRecords(const TRecords& records);

/// Why the records file cannot be used, as facts the window words: what is wrong, and where.
struct TRecordsFault {
    enum class TKind : std::uint8_t {
        None,              ///< it can be used
        FileError,         ///< the file cannot be read: File says why
        NotJson,           ///< Detail is the parser's reason, at byte Number
        NotRecordsFile,    ///< not a records file of Jorvalen
        OtherVersion,      ///< a version of the file this program does not know
        PlayersNotList,    ///< "players" is not a list
        NotAnObject,       ///< the player (Player) or the record (Feat) is not an object
        NotCount,          ///< Key is not a whole number from 0 up
        NotName,           ///< "name" is not a name the game keeps
        MoreWonThanPlayed, ///< of Player
        NameTwice,         ///< Player's Name is listed twice
        RecordOfZero,      ///< Feat holds a record of 0
        TooManyNames,      ///< the file is sound, but lists Number names, past MaxRecordNames
    };
    TKind Kind = TKind::None;
    /// The records file, once read from one (ReadRecordsFile).
    QString Path;
    /// The player of "players", counted from 1, the fault is in; 0 when none.
    int Player = 0;
    /// The key of the record ("bestTurn") the fault is in; empty when none.
    QString Feat;
    QString Key;
    QString Name;
    QString Detail;
    std::int64_t Number = 0;
    TFileFault File;
    bool operator==(const TRecordsFault&) const = default;
};

/// The fault in English, naming the file, for the log (the window words its own): the file
/// error, or The records file "<Path>" cannot be read: <what and where>.
QString RecordsFaultEnglish(const TRecordsFault& fault);

/// The records in the bytes, or none with `fault` saying what is wrong and where.
std::optional<TRecords> DecodeRecords(const QByteArray& bytes, TRecordsFault& fault);

/// What reading the records file gave.
struct TRecordsRead {
    /// The records; empty ones when the file does not exist yet.
    std::optional<TRecords> Records;
    /// Why the file cannot be used; None when it can.
    TRecordsFault Fault;
};
TRecordsRead ReadRecordsFile(const QString& path);

/// Replaces the records file whole (its folder made when missing); throws EFileError when it
/// cannot, leaving the old file as it was.
void WriteRecordsFile(const QString& path, const TRecords& records);
