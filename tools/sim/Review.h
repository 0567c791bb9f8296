// jorvalen-sim --review: the review of a saved two-player game, as text or JSON.
#pragma once

#include <string>

/// Prints the review of the game in `file` against the table at `tablePath`; returns the exit
/// code: 0, or 1 with a message when the file or the table cannot be used.
int ReviewSavedGame(const std::string& file, const std::string& tablePath, bool json);
