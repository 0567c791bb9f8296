#include "settings/NewGameChoices.h"

#include "engine/Strengths.h"

#include "platform/ini/MemIniFile.h"
#include "settings/QemSettings.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

namespace {

constexpr const char* NewGameSection = "NewGame";
constexpr const char* PlayersKey = "Players";
// The rules as one line of "key=value" entries (RulesText), so the file reads plainly.
constexpr const char* RulesLineKey = "Rules";
constexpr std::array<const char*, MaxPlayers> NameKeys = {"Name1", "Name2", "Name3", "Name4"};
constexpr std::array<const char*, MaxPlayers> SeatKeys = {"PlayedBy1", "PlayedBy2", "PlayedBy3",
                                                          "PlayedBy4"};
// A name field may hold any text; only the first characters are ever played, so the file keeps
// at most this many bytes of it.
constexpr std::size_t NameBytes = 64;

bool HasSection(const TMemIniFile& ini) {
    const auto& sections = ini.Document().Sections();
    return std::any_of(sections.begin(), sections.end(), [](const TIniSection& section) {
        return std::equal(section.Name.begin(), section.Name.end(),
                          std::string_view(NewGameSection).begin(),
                          std::string_view(NewGameSection).end(), [](char a, char b) {
                              return std::tolower(static_cast<unsigned char>(a)) ==
                                     std::tolower(static_cast<unsigned char>(b));
                          });
    });
}

// A control character would break the line, and no game keeps one in a name: each is a blank,
// those of one byte (C0, DEL) and the C1 controls, two bytes in UTF-8 (C2 80 to C2 9F).
std::string BlankControls(std::string name) {
    for (std::size_t k = 0; k < name.size(); ++k) {
        const auto c = static_cast<unsigned char>(name[k]);
        if (c < 0x20 || c == 0x7F) {
            name[k] = ' ';
        } else if (c == 0xC2 && k + 1 < name.size() &&
                   static_cast<unsigned char>(name[k + 1]) >= 0x80 &&
                   static_cast<unsigned char>(name[k + 1]) <= 0x9F) {
            name.replace(k, 2, " ");
        }
    }
    return name;
}

// Quoted, so that blanks at either end survive the file's trimming of its lines.
std::string QuotedName(const std::string& name) {
    const std::string blanked = BlankControls(name);
    std::string kept = blanked.substr(0, NameBytes);
    if (kept.size() < blanked.size()) {
        // Cut between characters, never inside one.
        while (!kept.empty() && (static_cast<unsigned char>(blanked[kept.size()]) & 0xC0) == 0x80) {
            kept.pop_back();
        }
    }
    return '"' + kept + '"';
}

// A name as the file holds it, read by the rule it is written by.
std::string UnquotedName(const std::string& value) {
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
        return BlankControls(value.substr(1, value.size() - 2));
    }
    return BlankControls(value);
}

} // namespace

TPlayerNames TNewGameChoices::DesignedNames() {
    TPlayerNames names;
    for (int k = 1; k <= MaxPlayers; ++k) {
        names[k] = "Player " + std::to_string(k);
    }
    return names;
}

std::optional<TNewGameChoices> ReadNewGameChoices(std::string* refusedRules) {
    const TMemIniFile ini(SettingsFileName);
    if (!HasSection(ini)) {
        return std::nullopt;
    }
    TNewGameChoices choices;
    const std::int32_t players = ini.ReadInteger(NewGameSection, PlayersKey, choices.Players);
    if (players >= MinPlayers && players <= MaxPlayers) {
        choices.Players = players;
    }
    for (int k = 1; k <= MaxPlayers; ++k) {
        const auto key = static_cast<std::size_t>(k - 1);
        const std::string missing = "\n"; // no value read from a file holds a line break
        const std::string name = ini.ReadString(NewGameSection, NameKeys[key], missing);
        if (name != missing) {
            choices.Names[k] = UnquotedName(name);
        }
        // Each seat is stored as its strength's word, so the file reads plainly.
        const std::string word = ini.ReadString(NewGameSection, SeatKeys[key], "");
        for (const TStrength& strength : Strengths) {
            if (word == strength.SettingsName) {
                choices.Seats[k] = strength.PlayedBy;
            }
        }
    }
    const std::string rules = ini.ReadString(NewGameSection, RulesLineKey, "");
    if (!rules.empty()) {
        const std::optional<TRules> read = ParseRulesText(rules);
        if (read && !CheckRules(*read)) {
            choices.Rules = *read;
        } else if (refusedRules != nullptr) {
            *refusedRules = rules;
        }
    }
    return choices;
}

void WriteNewGameChoices(const TNewGameChoices& choices) {
    TMemIniFile ini(SettingsFileName);
    ini.WriteInteger(NewGameSection, PlayersKey, choices.Players);
    for (int k = 1; k <= MaxPlayers; ++k) {
        const auto key = static_cast<std::size_t>(k - 1);
        ini.WriteString(NewGameSection, NameKeys[key], QuotedName(choices.Names[k]));
        const TStrength* strength = FindStrength(choices.Seats[k]);
        ini.WriteString(NewGameSection, SeatKeys[key],
                        (strength != nullptr ? *strength : Strengths.front()).SettingsName);
    }
    // Back at the designed rules, a line of earlier ones is overwritten, never left behind.
    if (!choices.Rules.IsDesigned() || !ini.ReadString(NewGameSection, RulesLineKey, "").empty()) {
        ini.WriteString(NewGameSection, RulesLineKey, RulesText(choices.Rules));
    }
    ini.UpdateFile();
}
