// The records file: the records across games as a small JSON text in the user's application
// data folder, checked whole on reading and replaced whole on writing.
#pragma once

#include "stats/Records.h"

#include <QByteArray>
#include <QString>

#include <optional>

/// Where the program keeps its records: a file in the user's application data folder; empty
/// when the user has no such folder.
QString RecordsFilePath();

/// The bytes of the records file for the records.
QByteArray EncodeRecords(const TRecords& records);

/// The records in the bytes, or none with `error` saying what is wrong and where.
std::optional<TRecords> DecodeRecords(const QByteArray& bytes, QString& error);

/// What reading the records file gave.
struct TRecordsRead {
    /// The records; empty ones when the file does not exist yet.
    std::optional<TRecords> Records;
    /// Why the file cannot be used, naming it; empty when it can.
    QString Error;
};
TRecordsRead ReadRecordsFile(const QString& path);

/// Replaces the records file whole (its folder made when missing); throws EFileError when it
/// cannot, leaving the old file as it was.
void WriteRecordsFile(const QString& path, const TRecords& records);
