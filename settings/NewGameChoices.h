// The players of the last new game (how many, their names, who plays each seat) and its rules,
// kept in a section of their own of the settings file, "NewGame", so that the new-game dialog
// offers them again after a restart. A file without that section leaves the dialog as designed.
#pragma once

#include "engine/FlowEvents.h"
#include "engine/Rules.h"
#include "platform/ini/EFileError.h"

#include <optional>
#include <string>

/// What the new-game dialog holds: the number of players, the four name fields as typed, the
/// four seats' choices and the rules. Made by default, it is the dialog as designed.
struct TNewGameChoices {
    int Players = MinPlayers;
    TPlayerNames Names = DesignedNames();
    TSeats Seats{};
    TRules Rules{};
    bool operator==(const TNewGameChoices&) const = default;

    /// "Player 1" to "Player 4".
    static TPlayerNames DesignedNames();
};

/// Reads the NewGame section of "QEM.INI": none when the file has no such section; a key that
/// is missing or not understood keeps its designed value. Stored rules that are no rule set, or
/// one that cannot be played, give the designed rules, and their text goes to `refusedRules`
/// when given. Throws EFileError.
std::optional<TNewGameChoices> ReadNewGameChoices(std::string* refusedRules = nullptr);
/// Writes the NewGame section into "QEM.INI", keeping every other key; the rules only once they
/// differ from the designed ones, so that a player who never chose any finds no line of them.
/// Throws EFileError.
void WriteNewGameChoices(const TNewGameChoices& choices);
