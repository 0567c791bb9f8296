/*
 * Moves TSavedOptions to and from the settings file by walking the SettingsKeys table, so the two
 * loops name no field themselves. The type inside the variant from a row's Get picks the boolean,
 * number or text form. ReadSoundEffects bypasses the table, so its section and key must match the
 * table's row.
 */
#include "settings/QemSettings.h"

#include "platform/ini/MemIniFile.h"
#include "settings/SettingsKeys.h"

#include <variant>

void WriteSettings(const TSavedOptions& options, const TFileSystem& files) {
    TMemIniFile ini(SettingsFileName, files);
    for (const TSettingsKey& key : SettingsKeys) {
        const TSettingValue value = key.Get(options);
        if (const bool* flag = std::get_if<bool>(&value)) {
            ini.WriteBool(key.Section, key.Key, *flag);
        } else if (const std::int32_t* number = std::get_if<std::int32_t>(&value)) {
            ini.WriteInteger(key.Section, key.Key, *number);
        } else {
            ini.WriteString(key.Section, key.Key, std::get<std::string>(value));
        }
    }
    ini.UpdateFile();
}

TSavedOptions ReadSettings(const TFileSystem& files) {
    const TMemIniFile ini(SettingsFileName, files);
    const TSavedOptions defaults;
    TSavedOptions options;
    for (const TSettingsKey& key : SettingsKeys) {
        // The default does two jobs: its type picks the reader, and its value is the result when
        // the key is missing, such as 1 for the first card.
        const TSettingValue fallback = key.Get(defaults);
        if (const bool* flag = std::get_if<bool>(&fallback)) {
            key.Set(options, ini.ReadBool(key.Section, key.Key, *flag));
        } else if (const std::int32_t* number = std::get_if<std::int32_t>(&fallback)) {
            key.Set(options, ini.ReadInteger(key.Section, key.Key, *number));
        } else {
            key.Set(options, ini.ReadString(key.Section, key.Key, std::get<std::string>(fallback)));
        }
    }
    return options;
}

bool ReadSoundEffects(const TFileSystem& files) {
    const TMemIniFile ini(SettingsFileName, files);
    return ini.ReadBool("Options", "SoundEffects", TSavedOptions{}.SoundEffects);
}
