// Game files on disk: read whole under a size cap, written whole or not at all (a temporary file
// beside the target, then a rename, as the settings file is written), so a crash or a full disk
// never leaves a cut game file and a failed save leaves the old file as it was.
#pragma once

#include "savegame/GameFileFormat.h"

#include <QString>

#include <cstddef>
#include <optional>

/// The most a game file holds; a bigger file is refused before it is read.
inline constexpr std::size_t MaxGameFileSize = 1024 * 1024;
/// The extension of game files, without its dot.
inline constexpr const char* GameFileSuffix = "jorvalen";

/// Reads a game file: the game, or the fault that says what is wrong and where. `fileBytes`,
/// when given, are the bytes the system names the file by (no UTF-8 text), which `fileName`
/// only shows.
TGameRead ReadGameFile(const QString& fileName, const QByteArray& fileBytes = {});

/// Writes a game file (with the game's statistics when given) in place of any file of that name;
/// returns nothing, or the fault that says why the game was not written (the old file then stays
/// as it was). A read-only file is refused, never replaced.
std::optional<TGameFileFault> WriteGameFile(const QString& fileName, const TGameSnapshot& game,
                                            const TGameStats* stats = nullptr,
                                            const TDecisionLog* decisions = nullptr);
