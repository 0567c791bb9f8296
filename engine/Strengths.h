// Who can play a seat, in one table: a person, or the computer at one of its strengths, each with
// the names it goes by in a game file, on a tool's command line and in the new-game dialog. The
// dialog lists the rows in this order; a new strength is one new row (and its strategy).
#pragma once

#include "engine/FlowEvents.h"
#include "engine/TextMark.h"

#include <array>

struct TStrength {
    TPlayedBy PlayedBy;
    /// Its "playedBy" in a game file.
    const char* FileName;
    /// Its name on a tool's command line and in the tool's reports.
    const char* CommandName;
    /// Its word in the settings file's NewGame section.
    const char* SettingsName;
    /// Its item in the new-game dialog's "Played by" choice, in English, marked for translation
    /// in the context "Strengths" (the text layer's StrengthTitle shows it).
    const char* Title;
    /// The strength alone, as a computer seat is named in a box ("Bob (Computer, Expert)");
    /// null for a person. Marked as Title is.
    const char* Level;
};

inline constexpr std::array<TStrength, 4> Strengths = {{
    {TPlayedBy::Person, "person", "person", "Person", JORVALEN_TEXT("Strengths", "Person"),
     nullptr},
    {TPlayedBy::ComputerEasy, "computer (easy)", "easy", "Easy",
     JORVALEN_TEXT("Strengths", "Computer (Easy)"), JORVALEN_TEXT("Strengths", "Easy")},
    {TPlayedBy::ComputerGood, "computer (good)", "good", "Good",
     JORVALEN_TEXT("Strengths", "Computer (Good)"), JORVALEN_TEXT("Strengths", "Good")},
    {TPlayedBy::ComputerExpert, "computer (expert)", "expert", "Expert",
     JORVALEN_TEXT("Strengths", "Computer (Expert)"), JORVALEN_TEXT("Strengths", "Expert")},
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
