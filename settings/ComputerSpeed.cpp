/*
 * Turns a TComputerSpeed into a word of the settings file and back through one table, whose index
 * is the enumerator's value in both directions.
 */
#include "settings/ComputerSpeed.h"

#include "platform/ini/MemIniFile.h"
#include "settings/QemSettings.h"

#include <array>
#include <string>

namespace {

constexpr const char* ComputerSection = "Computer";
constexpr const char* SpeedKey = "Speed";
// Stored as words, in the order of TComputerSpeed, so the file reads plainly.
constexpr std::array<const char*, 4> SpeedWords = {"Slow", "Normal", "Fast", "Instant"};

} // namespace

TComputerSpeed ReadComputerSpeed() {
    const TMemIniFile ini(SettingsFileName);
    const std::string word = ini.ReadString(ComputerSection, SpeedKey, "Normal");
    for (std::size_t i = 0; i < SpeedWords.size(); ++i) {
        // The match is exact, so "fast" in small letters reads as Normal.
        if (word == SpeedWords[i]) {
            return static_cast<TComputerSpeed>(i);
        }
    }
    return TComputerSpeed::Normal;
}

void WriteComputerSpeed(TComputerSpeed speed) {
    TMemIniFile ini(SettingsFileName);
    // The value serves as the index, so speed must be one of the four enumerators.
    ini.WriteString(ComputerSection, SpeedKey, SpeedWords[static_cast<std::size_t>(speed)]);
    ini.UpdateFile();
}
