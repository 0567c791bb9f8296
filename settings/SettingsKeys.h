// The keys of the settings file as one table: section, key and the field of TSavedOptions each
// one fills. Reading and writing both walk it, so a new setting is one more row; a key's default
// is what a default-made TSavedOptions holds in its field.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <variant>

struct TSavedOptions;

/// A key's value as the settings file holds it: a boolean, a signed 32-bit number or text.
using TSettingValue = std::variant<bool, std::int32_t, std::string>;

struct TSettingsKey {
    const char* Section;
    const char* Key;
    /// The field's value in the file's form (numbers are written signed).
    TSettingValue (*Get)(const TSavedOptions& options);
    /// Stores a value of the file's form in the field (an 8-bit field keeps the lowest byte).
    void (*Set)(TSavedOptions& options, const TSettingValue& value);
};

/// Every key, in the order the file is written.
extern const std::array<TSettingsKey, 23> SettingsKeys;
