#include "QemSettings.h"

#include "MemIniFile.h"

namespace {

constexpr const char* OptionsSection = "Options";
constexpr const char* CardsSection = "Cards";
constexpr const char* BacksSection = "Backs";
constexpr const char* ColorsSection = "Colors";
constexpr const char* FilesSection = "Files";

// Card keys are the card values themselves, "1" to "6".
std::string CardKey(std::size_t index) {
    return std::to_string(index + 1);
}

} // namespace

void WriteSettings(const TSavedOptions& options, const TFileSystem& files) {
    TMemIniFile ini(SettingsFileName, files);
    ini.WriteBool(OptionsSection, "SoundEffects", options.SoundEffects);
    ini.WriteBool(OptionsSection, "StdProgBack", options.StdProgBack);
    ini.WriteBool(OptionsSection, "StdCardBack", options.StdCardBack);
    ini.WriteBool(OptionsSection, "StdPlScoreBack", options.StdPlScoreBack);
    ini.WriteBool(OptionsSection, "StdScoreBack", options.StdScoreBack);
    ini.WriteBool(OptionsSection, "StdCards", options.StdCards);
    ini.WriteBool(OptionsSection, "CardAnims", options.CardAnims);

    for (std::size_t i = 0; i < options.Cards.size(); ++i)
        ini.WriteInteger(CardsSection, CardKey(i), options.Cards[i]);
    ini.WriteInteger(CardsSection, "B", options.CardBack);

    ini.WriteInteger(BacksSection, "ProgBack", options.ProgBackKind);
    ini.WriteInteger(BacksSection, "CardBack", options.CardBackKind);
    ini.WriteInteger(BacksSection, "PlScoreBack", options.PlScoreBackKind);

    // Colours go out as signed numbers, the form the integer writer has.
    ini.WriteInteger(ColorsSection, "ProgBack", static_cast<std::int32_t>(options.ProgBackColor));
    ini.WriteInteger(ColorsSection, "ScoreBack1",
                     static_cast<std::int32_t>(options.ScoreBackColor1));
    ini.WriteInteger(ColorsSection, "ScoreBack2",
                     static_cast<std::int32_t>(options.ScoreBackColor2));

    ini.WriteString(FilesSection, "ProgBack", options.ProgBackFile);
    ini.WriteString(FilesSection, "CardBack", options.CardBackFile);
    ini.WriteString(FilesSection, "PlScoreBack", options.PlScoreBackFile);
    ini.UpdateFile();
}

TSavedOptions ReadSettings(const TFileSystem& files) {
    const TMemIniFile ini(SettingsFileName, files);
    TSavedOptions options;
    // The Options keys in the order the options dialog's reload applies them to its boxes.
    options.SoundEffects = ini.ReadBool(OptionsSection, "SoundEffects", true);
    options.StdProgBack = ini.ReadBool(OptionsSection, "StdProgBack", true);
    options.StdCardBack = ini.ReadBool(OptionsSection, "StdCardBack", true);
    options.StdPlScoreBack = ini.ReadBool(OptionsSection, "StdPlScoreBack", true);
    options.StdCards = ini.ReadBool(OptionsSection, "StdCards", true);
    options.CardAnims = ini.ReadBool(OptionsSection, "CardAnims", true);
    options.StdScoreBack = ini.ReadBool(OptionsSection, "StdScoreBack", true);

    // The card entries are 8 bits wide: a larger or negative number keeps its lowest byte.
    for (std::size_t i = 0; i < options.Cards.size(); ++i)
        options.Cards[i] = static_cast<std::uint8_t>(
            ini.ReadInteger(CardsSection, CardKey(i), static_cast<std::int32_t>(i + 1)));
    options.CardBack = ini.ReadInteger(CardsSection, "B", StartingBackNumber);

    options.ProgBackKind = static_cast<std::uint8_t>(ini.ReadInteger(BacksSection, "ProgBack", 0));
    options.CardBackKind = static_cast<std::uint8_t>(ini.ReadInteger(BacksSection, "CardBack", 0));
    options.PlScoreBackKind =
        static_cast<std::uint8_t>(ini.ReadInteger(BacksSection, "PlScoreBack", 0));

    options.ProgBackColor =
        static_cast<std::uint32_t>(ini.ReadInteger(ColorsSection, "ProgBack", 0));
    options.ScoreBackColor1 =
        static_cast<std::uint32_t>(ini.ReadInteger(ColorsSection, "ScoreBack1", 0));
    options.ScoreBackColor2 =
        static_cast<std::uint32_t>(ini.ReadInteger(ColorsSection, "ScoreBack2", 0));

    options.ProgBackFile = ini.ReadString(FilesSection, "ProgBack", "");
    options.CardBackFile = ini.ReadString(FilesSection, "CardBack", "");
    options.PlScoreBackFile = ini.ReadString(FilesSection, "PlScoreBack", "");
    return options;
}

bool ReadSoundEffects(const TFileSystem& files) {
    const TMemIniFile ini(SettingsFileName, files);
    return ini.ReadBool(OptionsSection, "SoundEffects", true);
}
