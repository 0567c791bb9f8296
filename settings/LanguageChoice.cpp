/*
 * Keeps the language code as plain text under one key, opening the settings file afresh for each
 * call.
 */
#include "settings/LanguageChoice.h"

#include "platform/ini/MemIniFile.h"
#include "settings/QemSettings.h"

namespace {

constexpr const char* LanguageSection = "Language";
constexpr const char* NameKey = "Name";

} // namespace

std::string ReadLanguageChoice() {
    const TMemIniFile ini(SettingsFileName);
    return ini.ReadString(LanguageSection, NameKey, "");
}

void WriteLanguageChoice(const std::string& code) {
    TMemIniFile ini(SettingsFileName);
    // The code is stored as given, without a check.
    ini.WriteString(LanguageSection, NameKey, code);
    ini.UpdateFile();
}
