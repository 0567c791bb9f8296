// The records of every rule set the player has played: a game to 500 never sets a record of
// the designed game. The designed rules keep the records file as it always was; each house rule
// set has a file of its own beside it, named by the rules' key. Each file is read when its
// rules are first asked for.
#pragma once

#include "engine/Rules.h"
#include "savegame/RecordsKeeper.h"

#include <QString>

#include <cstdint>
#include <map>
#include <memory>

/// The records file of `rules`, beside the designed game's `designedPath`: the path itself for
/// the designed rules; empty when `designedPath` is (no records are kept on disk).
QString RecordsFilePathFor(const QString& designedPath, const TRules& rules);

class TRecordsShelf {
public:
    /// `designedPath`: the designed game's records file, empty to keep records in memory only;
    /// `ask` as for TRecordsKeeper, for every file.
    TRecordsShelf(QString designedPath, TRecordsKeeper::TAsk ask)
        : designedPath_(std::move(designedPath)), ask_(std::move(ask)) {}

    /// The records of games under `rules`.
    TRecordsKeeper& Keeper(const TRules& rules);

private:
    QString designedPath_;
    TRecordsKeeper::TAsk ask_;
    std::map<std::uint64_t, std::unique_ptr<TRecordsKeeper>> keepers_;
};
