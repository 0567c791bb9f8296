/*
 * Builds the table that ties each settings key to its field. A row holds two plain function
 * pointers, made from templates that take the member or array slot as an argument, so it needs no
 * state. Values pass through ToValue and FromValue, which fit every field into the variant's three
 * types.
 */
#include "settings/SettingsKeys.h"

#include "settings/QemSettings.h"

#include <type_traits>

namespace {

template <typename T> TSettingValue ToValue(const T& field) {
    if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, std::string>) {
        return field;
    } else {
        // An unsigned colour above 2147483647 turns negative: 0xFFFFFFFF is written as -1, and
        // FromValue restores it.
        return static_cast<std::int32_t>(field);
    }
}

template <typename T> void FromValue(const TSettingValue& value, T& field) {
    if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, std::string>) {
        // std::get throws if the variant holds another type, so callers must pass the type that
        // Get gives for the same key.
        field = std::get<T>(value);
    } else {
        // Narrowing keeps the low bits: 300 in an 8-bit field becomes 44, and -1 becomes 255.
        field = static_cast<T>(std::get<std::int32_t>(value));
    }
}

template <auto Member> TSettingValue GetField(const TSavedOptions& options) {
    return ToValue(options.*Member);
}

template <auto Member> void SetField(TSavedOptions& options, const TSettingValue& value) {
    FromValue(value, options.*Member);
}

template <auto Member> constexpr TSettingsKey Field(const char* section, const char* key) {
    return {section, key, &GetField<Member>, &SetField<Member>};
}

// Card keys are the card values themselves, "1" to "6", each filling one slot of Cards.
template <std::size_t Slot> TSettingValue GetCard(const TSavedOptions& options) {
    return ToValue(options.Cards[Slot]);
}

template <std::size_t Slot> void SetCard(TSavedOptions& options, const TSettingValue& value) {
    FromValue(value, options.Cards[Slot]);
}

template <std::size_t Slot> constexpr TSettingsKey Card(const char* key) {
    return {"Cards", key, &GetCard<Slot>, &SetCard<Slot>};
}

using O = TSavedOptions;

} // namespace

// The size must equal the number of rows: with fewer, the rest would hold null pointers, which the
// loops over the table would call.
const std::array<TSettingsKey, 23> SettingsKeys{{
    Field<&O::SoundEffects>("Options", "SoundEffects"),
    Field<&O::StdProgBack>("Options", "StdProgBack"),
    Field<&O::StdCardBack>("Options", "StdCardBack"),
    Field<&O::StdPlScoreBack>("Options", "StdPlScoreBack"),
    Field<&O::StdScoreBack>("Options", "StdScoreBack"),
    Field<&O::StdCards>("Options", "StdCards"),
    Field<&O::CardAnims>("Options", "CardAnims"),
    Card<0>("1"),
    Card<1>("2"),
    Card<2>("3"),
    Card<3>("4"),
    Card<4>("5"),
    Card<5>("6"),
    Field<&O::CardBack>("Cards", "B"),
    Field<&O::ProgBackKind>("Backs", "ProgBack"),
    Field<&O::CardBackKind>("Backs", "CardBack"),
    Field<&O::PlScoreBackKind>("Backs", "PlScoreBack"),
    Field<&O::ProgBackColor>("Colors", "ProgBack"),
    Field<&O::ScoreBackColor1>("Colors", "ScoreBack1"),
    Field<&O::ScoreBackColor2>("Colors", "ScoreBack2"),
    Field<&O::ProgBackFile>("Files", "ProgBack"),
    Field<&O::CardBackFile>("Files", "CardBack"),
    Field<&O::PlScoreBackFile>("Files", "PlScoreBack"),
}};
