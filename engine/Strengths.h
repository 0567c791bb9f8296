// Who can play a seat, in one table: a person, or the computer at one of its strengths, each with
// the names it goes by in a game file, on a tool's command line and in the new-game dialog. The
// dialog lists the rows in this order; a new strength is one new row (and its strategy).
#pragma once

#include "engine/FlowEvents.h"

#include <array>

struct TStrength {
    TPlayedBy PlayedBy;
    /// Its "playedBy" in a game file.
    const char* FileName;
    /// Its name on a tool's command line and in the tool's reports.
    const char* CommandName;
    /// Its item in the new-game dialog's "Played by" choice, in English: the text a translation
    /// of the dialog starts from.
    const char* Title;
    /// The strength alone, as a computer seat is named in a box ("Bob (Computer, Expert)");
    /// null for a person.
    const char* Level;
};

inline constexpr std::array<TStrength, 4> Strengths = {{
    {TPlayedBy::Person, "person", "person", "Person", nullptr},
    {TPlayedBy::ComputerEasy, "computer (easy)", "easy", "Computer (Easy)", "Easy"},
    {TPlayedBy::ComputerGood, "computer (good)", "good", "Computer (Good)", "Good"},
    {TPlayedBy::ComputerExpert, "computer (expert)", "expert", "Computer (Expert)", "Expert"},
}};

/// The row of `playedBy`, or null for a value no row has (such as a damaged number).
constexpr const TStrength* FindStrength(TPlayedBy playedBy) {
    for (const TStrength& strength : Strengths) {
        if (strength.PlayedBy == playedBy) {
            return &strength;
        }
    }
    return nullptr;
}
