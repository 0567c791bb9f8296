// The game's settings file "QEM.INI": every key with its default, written in a fixed order and
// read back. The file is opened afresh by its bare name, so it lives in whatever directory is
// current at the moment of each access.
#pragma once

#include "cards/CardNumbers.h"
#include "platform/ini/EFileError.h"
#include "platform/ini/FileSystem.h"

#include <array>
#include <cstdint>
#include <string>

inline constexpr const char* SettingsFileName = "QEM.INI";

/// Every key of the settings file, with the defaults used when a key is missing.
struct TSavedOptions {
    bool SoundEffects = true, StdProgBack = true, StdCardBack = true, StdPlScoreBack = true,
         StdScoreBack = true, StdCards = true, CardAnims = true;
    std::array<std::uint8_t, 6> Cards{1, 2, 3, 4, 5, 6}; // element v-1 is key "v"
    std::int32_t CardBack = StartingBackNumber;          // key "B" of section Cards
    std::uint8_t ProgBackKind = 0, CardBackKind = 0, PlScoreBackKind = 0;      // section Backs
    std::uint32_t ProgBackColor = 0, ScoreBackColor1 = 0, ScoreBackColor2 = 0; // section Colors
    std::string ProgBackFile, CardBackFile, PlScoreBackFile; // section Files (UTF-8)

    bool operator==(const TSavedOptions&) const = default;
};

// Each access goes to the disk through files, the real file system unless a test hands in another.

/// Writes every key in the save order into "QEM.INI" in the current directory; throws EFileError.
void WriteSettings(const TSavedOptions& options, const TFileSystem& files = TFileSystem::Real());
/// Reads every key (the defaults above for missing keys); Cards 1..6 keep their lowest 8 bits;
/// throws EFileError.
TSavedOptions ReadSettings(const TFileSystem& files = TFileSystem::Real());
/// Reads only Options/SoundEffects (default true); throws EFileError.
bool ReadSoundEffects(const TFileSystem& files = TFileSystem::Real());
