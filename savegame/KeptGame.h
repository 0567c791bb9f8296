// The game kept when the main window closes in the middle of a game, for File, Resume Last
// Game. One file in the user's application data folder; resuming takes it, so a game is resumed
// once, and a file that cannot be read is set aside so that it is reported once only.
#pragma once

#include "savegame/GameFile.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <utility>

/// Where the program keeps the last game: "last-game.jorvalen" in the application data folder
/// of the user, or an empty text when the system names none.
QString KeptGameFileName();

/// Taking the kept game: what was read, and what became of a file that could not be read.
struct TKeptRead {
    enum class TFate : std::uint8_t {
        Taken,    ///< read and removed, or there was none
        SetAside, ///< renamed to Aside, so it is reported once only
        Removed,  ///< could not be renamed, and was removed
        Left,     ///< could be neither renamed nor removed
    };
    TGameRead Read;
    TFate Fate = TFate::Taken;
    QString Aside;
};

/// Why a game could not be kept: the folder that cannot be made, or the file's fault.
struct TKeepFault {
    QString FolderNotMade;
    std::optional<TGameFileFault> FileFault;
};

/// Removes a file as remove(2) does: 0, or the system's error number.
using TRemoveFile = int (*)(const QString& fileName);
int RemoveFile(const QString& fileName);

class TKeptGame {
public:
    /// `fileName`: the file the game is kept in; empty keeps nothing, and says nothing of it.
    /// `remove` takes a file away (a test hands in one that fails, as a read-only folder does).
    explicit TKeptGame(QString fileName, TRemoveFile remove = RemoveFile)
        : fileName_(std::move(fileName)), remove_(remove) {}

    const QString& FileName() const { return fileName_; }
    /// True when a game is kept.
    bool Exists() const;
    /// Keeps the game in place of any kept before (its folder made when missing); none, or why
    /// it was not kept.
    std::optional<TKeepFault> Keep(const TGameSnapshot& game, const TGameStats* stats = nullptr,
                                   const TDecisionLog* decisions = nullptr) const;
    /// Takes the kept game: read, and removed once read; a game whose file cannot be removed is
    /// not taken (it would be resumed a second time), the fault saying why. A file that cannot
    /// be read is renamed with ".bad" added (in place of an older one), or removed when it
    /// cannot be.
    TKeptRead Take() const;

private:
    QString fileName_;
    TRemoveFile remove_;
};
