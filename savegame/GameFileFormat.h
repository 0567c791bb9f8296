// The text of a game file: a game in progress as human-readable JSON, and back. Reading checks
// every field and, through the engine, every rule before it gives a game; a fault comes back as
// facts that name its line, the value at fault and what is wrong with it.
#pragma once

#include "engine/GameSnapshot.h"
#include "savegame/GameFileFault.h"
#include "stats/GameStats.h"

#include <QByteArray>

#include <optional>
#include <string_view>

/// The "format" every game file names, and the one version this program reads and writes.
inline constexpr const char* GameFileFormatName = "Jorvalen game";
inline constexpr int GameFileVersion = 1;
/// The optional top-level object with the game's statistics; a file without it is a game whose
/// statistics start from its ledgers.
inline constexpr const char* GameFileStatistics = "statistics";

/// A game read from a file's text, or the fault that says why there is none.
struct TGameRead {
    std::optional<TGameSnapshot> Game;
    /// The statistics the file carries for the game, when it carries them.
    std::optional<TGameStats> Stats;
    std::optional<TGameFileFault> Fault;
};

/// True when the statistics can go into a game file with the game: they are the statistics of
/// that very game, their changes its ledgers.
bool StatsFitGame(const TGameStats& stats, const TGameSnapshot& game);

/// Reads the text of a game file; a UTF-8 byte-order mark at its start is passed over.
TGameRead ParseGameText(const QByteArray& text);

/// The text of a game file for a game in progress, with its statistics when given.
QByteArray GameText(const TGameSnapshot& game, const TGameStats* stats = nullptr);

/// The number of characters of UTF-8 text as a reader sees them (an accented letter written as
/// a letter and a mark is one), the count the game's names are cut by.
std::size_t CountGraphemes(std::string_view utf8);
