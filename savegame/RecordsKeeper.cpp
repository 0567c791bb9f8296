#include "savegame/RecordsKeeper.h"

#include "savegame/RecordsFile.h"

#include "platform/ini/EFileError.h"

#include <algorithm>

namespace {

// A count past what the reader takes would lock the player out of every record.
void StopCountsAtTheMost(TRecords& records) {
    for (auto& [name, record] : records.Names) {
        record.Played = std::min(record.Played, MostRecordCount);
        record.Won = std::min(record.Won, MostRecordCount);
    }
}

} // namespace

const TRecords& TRecordsKeeper::Records() {
    Load();
    return records_;
}

void TRecordsKeeper::CountWonGame(const TGameStats& game) {
    Load();
    if (CountGame(records_, game)) {
        StopCountsAtTheMost(records_);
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
    if (read.Records && read.Records->Names.size() > MaxRecordNames) {
        // The next won game would forget the oldest names: not without the player's word.
        records_ = *read.Records;
        TRecordsFault many;
        many.Kind = TRecordsFault::TKind::TooManyNames;
        many.Path = path_;
        many.Number = static_cast<std::int64_t>(read.Records->Names.size());
        if (!ask_ || !ask_(many)) {
            notSaved_.Why = TRecordsNotSaved::TWhy::FileLeftAsItIs;
        }
        return;
    }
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
