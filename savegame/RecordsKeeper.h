// The program's records across games: read from the records file the first time they are
// needed, added to when a game is won, cleared on request. A file that cannot be read is
// reported once, and replaced only when the player agrees; otherwise the records of this run
// are kept in memory and the file is left alone.
#pragma once

#include "platform/ini/EFileError.h"
#include "savegame/RecordsFile.h"
#include "stats/Records.h"

#include <QString>

#include <cstdint>
#include <functional>

/// Why the records of this run are not saved; the window words it.
struct TRecordsNotSaved {
    enum class TWhy : std::uint8_t {
        Saved,          ///< they are saved
        NoFolder,       ///< the user has no application data folder to keep them in
        FileLeftAsItIs, ///< the records file could not be read and was left as it is
        CannotWrite,    ///< new records could not be written over it: Fault says why
    };
    TWhy Why = TWhy::Saved;
    TFileFault Fault;
    bool operator==(const TRecordsNotSaved&) const = default;
};

class TRecordsKeeper {
public:
    /// Tells the player why the records file cannot be read and asks whether new records may
    /// replace it; or, for a file of more names than the records keep (TooManyNames), whether
    /// the oldest may be forgotten when the next game is recorded. True for Yes.
    using TAsk = std::function<bool(const TRecordsFault& fault)>;

    /// `path`: the records file; empty to keep the records of this run in memory only.
    TRecordsKeeper(QString path, TAsk ask) : path_(std::move(path)), ask_(std::move(ask)) {}

    /// The records, read on first use.
    const TRecords& Records();
    /// Adds a won game and saves; throws EFileError when the file cannot be written. A count
    /// stops at MostRecordCount.
    void CountWonGame(const TGameStats& game);
    /// Forgets every record and saves; throws EFileError when the file cannot be written, the
    /// records then kept as they were.
    void Clear();
    /// Why the records are not saved in this run; Saved while they are.
    const TRecordsNotSaved& NotSaved() const { return notSaved_; }

private:
    void Load();
    void Save();

    QString path_;
    TAsk ask_;
    bool loaded_ = false;
    TRecords records_;
    TRecordsNotSaved notSaved_;
};
