// The game kept when the main window closes in the middle of a game, for File, Resume Last
// Game. One file in the user's application data folder; resuming takes it, so a game is resumed
// once, and a file that cannot be read is set aside so that it is reported once only.
#pragma once

#include "savegame/GameFile.h"

#include <QString>

#include <utility>

/// Where the program keeps the last game: "last-game.jorvalen" in the application data folder
/// of the user, or an empty text when the system names none.
QString KeptGameFileName();

class TKeptGame {
public:
    /// `fileName`: the file the game is kept in; empty keeps nothing, and says nothing of it.
    explicit TKeptGame(QString fileName) : fileName_(std::move(fileName)) {}

    const QString& FileName() const { return fileName_; }
    /// True when a game is kept.
    bool Exists() const;
    /// Keeps the game in place of any kept before (its folder made when missing); returns an
    /// empty text or the message why it was not kept.
    QString Keep(const TGameSnapshot& game, const TGameStats* stats = nullptr) const;
    /// Takes the kept game: read, and removed once read. A file that cannot be read is renamed
    /// with ".bad" added (in place of an older one) and the message says so.
    TGameRead Take() const;

private:
    QString fileName_;
};
