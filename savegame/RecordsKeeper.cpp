#include "savegame/RecordsKeeper.h"

#include "savegame/RecordsFile.h"

#include "platform/ini/EFileError.h"

const TRecords& TRecordsKeeper::Records() {
    Load();
    return records_;
}

void TRecordsKeeper::CountWonGame(const TGameStats& game) {
    Load();
    if (CountGame(records_, game)) {
        Save();
    }
}

void TRecordsKeeper::Clear() {
    Load();
    // Written first, so a clear that fails leaves the records as they were, here and on disk.
    if (notSaved_.Why == TRecordsNotSaved::TWhy::Saved) {
        WriteRecordsFile(path_, TRecords{});
    }
    records_ = TRecords{};
}

void TRecordsKeeper::Load() {
    if (loaded_) {
        return;
    }
    loaded_ = true;
    if (path_.isEmpty()) {
        notSaved_.Why = TRecordsNotSaved::TWhy::NoFolder;
        return;
    }
    const TRecordsRead read = ReadRecordsFile(path_);
    if (read.Records) {
        records_ = *read.Records;
        return;
    }
    // The one report of a bad file; the player decides whether new records may replace it.
    const bool replace = ask_ && ask_(read.Fault);
    if (!replace) {
        notSaved_.Why = TRecordsNotSaved::TWhy::FileLeftAsItIs;
        return;
    }
    try {
        Save();
    } catch (const EFileError& e) {
        notSaved_ = {TRecordsNotSaved::TWhy::CannotWrite, e.Fault()};
    }
}

void TRecordsKeeper::Save() {
    if (notSaved_.Why == TRecordsNotSaved::TWhy::Saved) {
        WriteRecordsFile(path_, records_);
    }
}
