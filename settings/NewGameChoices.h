// The players of the last new game (how many, their names, who plays each seat), kept in a
// section of their own of the settings file, "NewGame", so that the new-game dialog offers them
// again after a restart. A file without that section leaves the dialog as designed.
#pragma once

#include "engine/FlowEvents.h"
#include "platform/ini/EFileError.h"

#include <optional>

/// What the new-game dialog holds: the number of players, the four name fields as typed and
/// the four seats' choices. Made by default, it is the dialog as designed.
struct TNewGameChoices {
    int Players = MinPlayers;
    TPlayerNames Names = DesignedNames();
    TSeats Seats{};
    bool operator==(const TNewGameChoices&) const = default;

    /// "Player 1" to "Player 4".
    static TPlayerNames DesignedNames();
};

/// Reads the NewGame section of "QEM.INI": none when the file has no such section; a key that
/// is missing or not understood keeps its designed value. Throws EFileError.
std::optional<TNewGameChoices> ReadNewGameChoices();
/// Writes the NewGame section into "QEM.INI", keeping every other key; throws EFileError.
void WriteNewGameChoices(const TNewGameChoices& choices);
