/*
 * Keeps one on-or-off switch in the settings file, loading the file anew for each call and saving
 * it again after a change.
 */
#include "settings/OddsLine.h"

#include "platform/ini/MemIniFile.h"
#include "settings/QemSettings.h"

namespace {

constexpr const char* HintSection = "Hint";
constexpr const char* OddsLineKey = "OddsLine";

} // namespace

bool ReadOddsLine() {
    const TMemIniFile ini(SettingsFileName);
    return ini.ReadBool(HintSection, OddsLineKey, false);
}

void WriteOddsLine(bool on) {
    TMemIniFile ini(SettingsFileName);
    ini.WriteBool(HintSection, OddsLineKey, on);
    ini.UpdateFile();
}
