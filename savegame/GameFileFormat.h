// The text of a game file: a game in progress as human-readable JSON, and back. Reading checks
// every field and, through the engine, every rule before it gives a game; a fault comes back as
// facts that name its line, the value at fault and what is wrong with it.
#pragma once

#include "engine/GameSnapshot.h"
#include "savegame/GameFileFault.h"
#include "stats/DecisionLog.h"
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
/// The optional top-level list with the choices of a two-player game; a file without it is a
/// game whose choices are recorded from the moment it is taken up.
inline constexpr const char* GameFileDecisions = "decisions";
/// The optional top-level object with the game's house rules, each number by its key; a file
/// without it is a game of the designed rules, and a designed game is written without it.
inline constexpr const char* GameFileRules = "rules";

/// A game read from a file's text, or the fault that says why there is none.
struct TGameRead {
    std::optional<TGameSnapshot> Game;
    /// The statistics the file carries for the game, when it carries them.
    std::optional<TGameStats> Stats;
    std::optional<TGameFileFault> Fault;
    /// The choices the file carries for a two-player game, when it carries them.
    std::optional<TDecisionLog> Decisions = std::nullopt;
};

/// True when the statistics can go into a game file with the game: they are the statistics of
/// that very game, their changes its ledgers.
bool StatsFitGame(const TGameStats& stats, const TGameSnapshot& game);

/// True when the choices can go into a game file with the game and the statistics going with
/// it (none when null): they follow its ledgers, the statistics count at least what they record,
/// and they are few enough for a file.
bool DecisionsFitGame(const TDecisionLog& log, const TGameSnapshot& game,
                      const TGameStats* stats = nullptr);

/// Reads the text of a game file; a UTF-8 byte-order mark at its start is passed over.
TGameRead ParseGameText(const QByteArray& text);

/// The text of a game file for a game in progress, with its statistics and its choices when
/// given.
QByteArray GameText(const TGameSnapshot& game, const TGameStats* stats = nullptr,
                    const TDecisionLog* decisions = nullptr);

/// The number of characters of UTF-8 text as a reader sees them (an accented letter written as
/// a letter and a mark is one), the count the game's names are cut by.
std::size_t CountGraphemes(std::string_view utf8);
