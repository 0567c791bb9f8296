#include "settings/QemSettings.h"
#include "settings/LanguageChoice.h"
#include "settings/NewGameChoices.h"

#include "engine/Strengths.h"

#include "platform/ini/tests/FailingFileSystem.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include <sys/resource.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

// The settings file lives in the current directory, so each test moves into a fresh directory
// of its own and goes back to where it was afterwards.
class QemSettingsTest : public testing::Test {
protected:
    void SetUp() override {
        home_ = fs::current_path();
        dir_ = FreshDir();
        fs::current_path(dir_);
    }
    void TearDown() override {
        fs::current_path(home_);
        for (const auto& dir : made_) {
            std::error_code ignored;
            fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add, ignored);
            fs::remove_all(dir, ignored);
        }
    }

    fs::path FreshDir() {
        std::string pattern = (fs::temp_directory_path() / "settings-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr)
            throw std::runtime_error("mkdtemp failed");
        made_.push_back(pattern);
        return pattern;
    }
    static void Put(const std::string& bytes) {
        std::ofstream(SettingsFileName, std::ios::binary) << bytes;
    }
    static std::string Get(const fs::path& file = SettingsFileName) {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    // Runs action, which must raise the file error naming the settings file with this text.
    static void ExpectFileError(const std::function<void()>& action, const std::string& text) {
        try {
            action();
            ADD_FAILURE() << "no file error; expected: " << text;
        } catch (const EFileError& error) {
            EXPECT_EQ(std::string(error.what()), text);
            EXPECT_EQ(error.FileName(), SettingsFileName);
        }
    }

    fs::path home_, dir_;
    std::vector<fs::path> made_;
};

// The file a save into a missing file gives, for the options a first OK saves.
const std::string FullFileOfDefaults = "[Options]\r\n"
                                       "SoundEffects=1\r\n"
                                       "StdProgBack=1\r\n"
                                       "StdCardBack=1\r\n"
                                       "StdPlScoreBack=1\r\n"
                                       "StdScoreBack=1\r\n"
                                       "StdCards=1\r\n"
                                       "CardAnims=1\r\n"
                                       "\r\n"
                                       "[Cards]\r\n"
                                       "1=1\r\n2=2\r\n3=3\r\n4=4\r\n5=5\r\n6=6\r\n"
                                       "B=63\r\n"
                                       "\r\n"
                                       "[Backs]\r\n"
                                       "ProgBack=0\r\nCardBack=0\r\nPlScoreBack=0\r\n"
                                       "\r\n"
                                       "[Colors]\r\n"
                                       "ProgBack=0\r\nScoreBack1=0\r\nScoreBack2=0\r\n"
                                       "\r\n"
                                       "[Files]\r\n"
                                       "ProgBack=\r\nCardBack=\r\nPlScoreBack=\r\n"
                                       "\r\n";

TEST_F(QemSettingsTest, MissingFileReadsEveryDefault) {
    EXPECT_EQ(ReadSettings(), TSavedOptions{});
    const TSavedOptions read = ReadSettings();
    EXPECT_TRUE(read.SoundEffects && read.StdProgBack && read.StdCardBack && read.StdPlScoreBack &&
                read.StdScoreBack && read.StdCards && read.CardAnims);
    EXPECT_EQ(read.Cards, (std::array<std::uint8_t, 6>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(read.CardBack, 63);
    EXPECT_TRUE(ReadSoundEffects());
    EXPECT_FALSE(fs::exists(SettingsFileName)) << "reading must not create the file";
}

TEST_F(QemSettingsTest, SaveIntoAFreshDirectoryWritesTheWholeFileInOrder) {
    WriteSettings(TSavedOptions{});
    EXPECT_EQ(Get(), FullFileOfDefaults);
}

TEST_F(QemSettingsTest, SaveWritesEveryValueInItsForm) {
    TSavedOptions options;
    options.SoundEffects = false;
    options.StdCards = false;
    options.Cards = {0, 255, 52, 13, 1, 40};
    options.CardBack = -5;
    options.ProgBackKind = 1;
    options.CardBackKind = 2;
    options.ProgBackColor = 65535;        // yellow
    options.ScoreBackColor1 = 16711680;   // blue
    options.ScoreBackColor2 = 0xFFFFFFFF; // beyond the colours: still one signed number
    options.CardBackFile = "/home/\xc3\xa9l\xc3\xa8ve/fond vert.bmp";
    WriteSettings(options);
    EXPECT_EQ(Get(), "[Options]\r\nSoundEffects=0\r\nStdProgBack=1\r\nStdCardBack=1\r\n"
                     "StdPlScoreBack=1\r\nStdScoreBack=1\r\nStdCards=0\r\nCardAnims=1\r\n\r\n"
                     "[Cards]\r\n1=0\r\n2=255\r\n3=52\r\n4=13\r\n5=1\r\n6=40\r\nB=-5\r\n\r\n"
                     "[Backs]\r\nProgBack=1\r\nCardBack=2\r\nPlScoreBack=0\r\n\r\n"
                     "[Colors]\r\nProgBack=65535\r\nScoreBack1=16711680\r\nScoreBack2=-1\r\n\r\n"
                     "[Files]\r\nProgBack=\r\nCardBack=/home/\xc3\xa9l\xc3\xa8ve/fond "
                     "vert.bmp\r\nPlScoreBack=\r\n\r\n");
}

TEST_F(QemSettingsTest, SaveThenReloadReturnsEveryValue) {
    TSavedOptions options;
    options.SoundEffects = false;
    options.StdProgBack = false;
    options.StdCardBack = false;
    options.StdPlScoreBack = false;
    options.StdScoreBack = false;
    options.StdCards = false;
    options.CardAnims = false;
    options.Cards = {52, 0, 255, 14, 27, 40};
    options.CardBack = 2147483647;
    options.ProgBackKind = 2;
    options.CardBackKind = 1;
    options.PlScoreBackKind = 2;
    options.ProgBackColor = 255;
    options.ScoreBackColor1 = 0x80000000;
    options.ScoreBackColor2 = 0x00ABCDEF;
    options.ProgBackFile = "C:\\Pictures\\caf\xc3\xa9.bmp";
    options.CardBackFile = "bad \xff\xfe utf8.bmp";
    options.PlScoreBackFile = "x=y;z.bmp";
    WriteSettings(options);
    EXPECT_EQ(ReadSettings(), options);
    EXPECT_FALSE(ReadSoundEffects());
}

TEST_F(QemSettingsTest, TwoSavesInARowGiveIdenticalFiles) {
    Put("; mine\r\n[Extra]\r\nz = 1\r\n[options]\r\ncardanims=0\r\n");
    TSavedOptions options;
    options.Cards[2] = 9;
    WriteSettings(options);
    const std::string first = Get();
    WriteSettings(options);
    EXPECT_EQ(Get(), first);
}

// A value as it may stand in the file, and what the program reads from it.
struct TValueCase {
    const char* Name;
    std::string File;
    std::function<bool(const TSavedOptions&)> Holds;
};

void PrintTo(const TValueCase& c, std::ostream* os) {
    *os << c.Name;
}

class QemSettingsValueTest : public QemSettingsTest,
                             public testing::WithParamInterface<TValueCase> {};

TEST_P(QemSettingsValueTest, ReadsTheValueForm) {
    Put(GetParam().File);
    EXPECT_TRUE(GetParam().Holds(ReadSettings())) << GetParam().File;
}

INSTANTIATE_TEST_SUITE_P(
    Forms, QemSettingsValueTest,
    testing::Values(TValueCase{"TwoIsTrue", "[Options]\nSoundEffects=2\nCardAnims=0\n",
                               [](const auto& o) { return o.SoundEffects && !o.CardAnims; }},
                    TValueCase{"ZeroIsFalse", "[Options]\nSoundEffects=0\n",
                               [](const auto& o) { return !o.SoundEffects && o.CardAnims; }},
                    TValueCase{"SmallLetters", "[options]\nsoundeffects=0\nstdscoreback = 0\n",
                               [](const auto& o) { return !o.SoundEffects && !o.StdScoreBack; }},
                    TValueCase{"YesIsDefault", "[Options]\nSoundEffects=yes\nStdCards=no\n",
                               [](const auto& o) { return o.SoundEffects && o.StdCards; }},
                    TValueCase{"EmptyIsDefault", "[Options]\nSoundEffects=\n",
                               [](const auto& o) { return o.SoundEffects; }},
                    TValueCase{"HexZeroIsFalse", "[Options]\nSoundEffects=0x0\nStdProgBack=$0\n",
                               [](const auto& o) { return !o.SoundEffects && !o.StdProgBack; }},
                    TValueCase{"DollarHexBack", "[Cards]\nB=$3F\n",
                               [](const auto& o) { return o.CardBack == 63; }},
                    TValueCase{"ZeroXHexBack", "[Cards]\nb=0x3F\n",
                               [](const auto& o) { return o.CardBack == 63; }},
                    TValueCase{"BackNotANumber", "[Cards]\nB=3F\n",
                               [](const auto& o) { return o.CardBack == 63; }},
                    TValueCase{"BackOutOfRange", "[Cards]\nB=4294967296\n",
                               [](const auto& o) { return o.CardBack == 63; }},
                    TValueCase{"CardsKeepLowestByte", "[Cards]\n1=300\n2=-1\n3=256\n4=$1FF\n",
                               [](const auto& o) {
                                   return o.Cards ==
                                          std::array<std::uint8_t, 6>{44, 255, 0, 255, 5, 6};
                               }},
                    TValueCase{"CardsNotANumber", "[Cards]\n1=ace\n2=\n",
                               [](const auto& o) { return o.Cards[0] == 1 && o.Cards[1] == 2; }},
                    TValueCase{
                        "LastOccurrenceWins",
                        "[Options]\nSoundEffects=0\n[OPTIONS]\nSoundEffects=1\nSOUNDEFFECTS=0\n",
                        [](const auto& o) { return !o.SoundEffects; }},
                    TValueCase{"LinesBeforeFirstHeaderDropped", "SoundEffects=0\n[Options]\n",
                               [](const auto& o) { return o.SoundEffects; }},
                    TValueCase{"CommentedKeyDropped", "[Options]\n;SoundEffects=0\n",
                               [](const auto& o) { return o.SoundEffects; }},
                    TValueCase{"NegativeColour", "[Colors]\nScoreBack1=-16777216\n",
                               [](const auto& o) { return o.ScoreBackColor1 == 0xFF000000u; }},
                    // Without a zero byte, which no text holds (see below).
                    TValueCase{"BinaryBytes",
                               "\x01\xff[\x01\r\n[Options\x02]\r\nSoundEffects=\x03\r\n\x80\x81"s,
                               [](const auto& o) { return o == TSavedOptions{}; }}),
    [](const auto& info) { return std::string(info.param.Name); });

// The same file with each kind of line end reads the same.
class QemSettingsLineEndTest : public QemSettingsTest,
                               public testing::WithParamInterface<std::string> {};

TEST_P(QemSettingsLineEndTest, ReadsEveryLineEnd) {
    const std::string& end = GetParam();
    Put("[Options]" + end + "SoundEffects=0" + end + "StdCards=0" + end + "[Cards]" + end + "3=33" +
        end + "B=7");
    const TSavedOptions read = ReadSettings();
    EXPECT_FALSE(read.SoundEffects);
    EXPECT_FALSE(read.StdCards);
    EXPECT_TRUE(read.CardAnims);
    EXPECT_EQ(read.Cards[2], 33);
    EXPECT_EQ(read.CardBack, 7);
}

INSTANTIATE_TEST_SUITE_P(Ends, QemSettingsLineEndTest, testing::Values("\r\n", "\r", "\n"),
                         [](const auto& info) {
                             return std::string(info.param) == "\r\n" ? "CrLf"
                                    : std::string(info.param) == "\r" ? "Cr"
                                                                      : "Lf";
                         });

TEST_F(QemSettingsTest, SaveKeepsForeignLinesAndDropsCommentsAndBlanks) {
    Put("; written by hand\r\n"
        "[Options]\r\n"
        "StdCards = 0\r\n"
        "\r\n"
        "Volume=11\r\n"
        "SoundEffects=0\r\n"
        "[Window]\r\n"
        "Left=10\r\n"
        "a line without equals\r\n");
    TSavedOptions options;
    options.Cards = {7, 8, 9, 10, 11, 12};
    WriteSettings(options);
    EXPECT_EQ(Get(), "[Options]\r\n"
                     "StdCards=1\r\n"
                     "Volume=11\r\n"
                     "SoundEffects=1\r\n"
                     "StdProgBack=1\r\n"
                     "StdCardBack=1\r\n"
                     "StdPlScoreBack=1\r\n"
                     "StdScoreBack=1\r\n"
                     "CardAnims=1\r\n"
                     "\r\n"
                     "[Window]\r\n"
                     "Left=10\r\n"
                     "a line without equals\r\n"
                     "\r\n"
                     "[Cards]\r\n"
                     "1=7\r\n2=8\r\n3=9\r\n4=10\r\n5=11\r\n6=12\r\nB=63\r\n"
                     "\r\n"
                     "[Backs]\r\nProgBack=0\r\nCardBack=0\r\nPlScoreBack=0\r\n\r\n"
                     "[Colors]\r\nProgBack=0\r\nScoreBack1=0\r\nScoreBack2=0\r\n\r\n"
                     "[Files]\r\nProgBack=\r\nCardBack=\r\nPlScoreBack=\r\n\r\n");
}

TEST_F(QemSettingsTest, SaveKeepsAnotherKeyOrderAndTheFileUnchangedElsewhere) {
    const std::string reversed = "[Options]\r\n"
                                 "CardAnims=0\r\nStdCards=0\r\nStdScoreBack=0\r\n"
                                 "StdPlScoreBack=0\r\nStdCardBack=0\r\nStdProgBack=0\r\n"
                                 "SoundEffects=0\r\n\r\n";
    const std::string rest = FullFileOfDefaults.substr(FullFileOfDefaults.find("[Cards]"));
    Put(reversed + rest);
    WriteSettings(TSavedOptions{});
    EXPECT_EQ(Get(), "[Options]\r\n"
                     "CardAnims=1\r\nStdCards=1\r\nStdScoreBack=1\r\n"
                     "StdPlScoreBack=1\r\nStdCardBack=1\r\nStdProgBack=1\r\n"
                     "SoundEffects=1\r\n\r\n" +
                         rest);
}

// A game keeps no control character in a name, so the names are read by the rule they are
// written by: each control character, of one byte or a C1 control of two, is a blank.
TEST_F(QemSettingsTest, NewGameNamesAreReadWithTheirControlCharactersBlanked) {
    Put("[NewGame]\r\nName1=\"A\x1b\x07"
        "B\x7f\"\r\nName2=C\xc2\x85"
        "D\xc2\xa0\r\n"
        "Name3=\"\t\"\r\n");
    const std::optional<TNewGameChoices> choices = ReadNewGameChoices();
    ASSERT_TRUE(choices);
    EXPECT_EQ(choices->Names[1], "A  B ");
    EXPECT_EQ(choices->Names[2], "C D\xc2\xa0") << "a no-break space is no control";
    EXPECT_EQ(choices->Names[3], " ");
    WriteNewGameChoices(*choices);
    EXPECT_EQ(ReadNewGameChoices(), choices);
}

// Some editors start a text file with a UTF-8 byte-order mark: the first section is read past it
// and the mark is written back with the file.
TEST_F(QemSettingsTest, AByteOrderMarkIsReadPastAndKept) {
    const std::string options = "[Options]\r\nSoundEffects=0\r\nCustomKey=keepme\r\n";
    Put("\xef\xbb\xbf" + options + "[Language]\r\nName=de\r\n");
    EXPECT_FALSE(ReadSoundEffects());
    WriteLanguageChoice("fr");
    EXPECT_EQ(Get(), "\xef\xbb\xbf" + options + "\r\n[Language]\r\nName=fr\r\n\r\n");

    Put("\xef\xbb\xbf[Language]\r\nName=de\r\n");
    EXPECT_EQ(ReadLanguageChoice(), "de") << "the first section is the language";
}

// A file in UTF-16 (or any with zero bytes) read as lines of bytes would be spoilt by the next
// save: every access refuses it with what it is, and it stays as it was.
TEST_F(QemSettingsTest, AFileThatIsNotUtf8TextIsRefusedAndLeftAlone) {
    const std::string utf16le = "\xff\xfe[\0O\0]\0\r\0\n\0"s;
    const std::string utf16be = "\xfe\xff\0[\0O\0]"s;
    const std::string zero = "[Options]\r\nSound\0Effects=0\r\n"s;
    const std::string text =
        "Cannot open file \"QEM.INI\". Not a text file in UTF-8: it is left as "
        "it is";
    for (const std::string& bytes : {utf16le, utf16be, zero}) {
        Put(bytes);
        ExpectFileError([] { ReadSettings(); }, text);
        ExpectFileError([] { WriteSettings(TSavedOptions{}); }, text);
        ExpectFileError([] { WriteLanguageChoice("de"); }, text);
        EXPECT_EQ(Get(), bytes);
    }
}

TEST_F(QemSettingsTest, ForeignBytesAreWrittenBackUnchanged) {
    const std::string foreign = "[Caf\xc3\xa9]\r\nname=\xe2\x82\xac \xff\xfe\x01x\r\n\r\n"s;
    Put(foreign);
    WriteSettings(TSavedOptions{});
    EXPECT_EQ(Get(), foreign + FullFileOfDefaults);
}

TEST_F(QemSettingsTest, EachAccessUsesTheFileOfTheCurrentDirectory) {
    TSavedOptions quiet;
    quiet.SoundEffects = false;
    WriteSettings(quiet);
    EXPECT_FALSE(ReadSoundEffects());

    const fs::path second = FreshDir();
    fs::current_path(second);
    EXPECT_TRUE(ReadSoundEffects()) << "the second directory has no file yet";
    WriteSettings(TSavedOptions{});
    EXPECT_EQ(Get(second / SettingsFileName), FullFileOfDefaults);
    fs::current_path(dir_);
    EXPECT_FALSE(ReadSoundEffects()) << "the first directory's file was touched";
    EXPECT_NE(Get(), FullFileOfDefaults);
}

TEST_F(QemSettingsTest, DirectoryNamedLikeTheFileIsAFileErrorForEveryAccess) {
    fs::create_directory(SettingsFileName);
    const std::string text = "Cannot open file \"QEM.INI\". Is a directory";
    ExpectFileError([] { ReadSettings(); }, text);
    ExpectFileError([] { ReadSoundEffects(); }, text);
    ExpectFileError([] { WriteSettings(TSavedOptions{}); }, text);
    EXPECT_TRUE(fs::is_directory(SettingsFileName));
    EXPECT_TRUE(fs::is_empty(SettingsFileName));
}

TEST_F(QemSettingsTest, UnreadableFileIsAFileError) {
    Put("[Options]\r\nSoundEffects=0\r\n");
    TFailingFileSystem files;
    files.DenyReading = SettingsFileName;
    const std::string text = "Cannot open file \"QEM.INI\". Permission denied";
    ExpectFileError([&] { ReadSoundEffects(files); }, text);
    ExpectFileError([&] { ReadSettings(files); }, text);
    ExpectFileError([&] { WriteSettings(TSavedOptions{}, files); }, text);
}

// A folder that takes no new file cannot get a first settings file, but the one it has is
// rewritten in place.
TEST_F(QemSettingsTest, UnwritableDirectoryIsAFileErrorOnlyWhenTheFileIsMissing) {
    TFailingFileSystem files;
    files.DenyCreating = true;
    ExpectFileError([&] { WriteSettings(TSavedOptions{}, files); },
                    "Cannot create file \"QEM.INI\". Permission denied");
    EXPECT_FALSE(fs::exists(SettingsFileName));

    Put("[Options]\r\nSoundEffects=0\r\n");
    WriteSettings(TSavedOptions{}, files);
    EXPECT_EQ(Get(), FullFileOfDefaults);
}

// A current directory that was removed cannot take a new file, for root too.
TEST_F(QemSettingsTest, RemovedCurrentDirectoryIsAFileErrorOnSave) {
    fs::remove(dir_);
    EXPECT_TRUE(ReadSoundEffects());
    ExpectFileError([] { WriteSettings(TSavedOptions{}); },
                    "Cannot create file \"QEM.INI\". No such file or directory");
}

// A save cut short (a full disk, say) leaves the old file whole. The file size limit cuts the
// write short for root as well.
TEST_F(QemSettingsTest, SaveFailingHalfWayKeepsTheOldFile) {
    TSavedOptions old;
    old.SoundEffects = false;
    old.CardBack = 12;
    WriteSettings(old);
    const std::string oldBytes = Get();

    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit small = saved;
    small.rlim_cur = 64;
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    ExpectFileError([] { WriteSettings(TSavedOptions{}); },
                    "Cannot write file \"QEM.INI\". File too large");
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_EQ(Get(), oldBytes);
    EXPECT_EQ(ReadSettings(), old);
    EXPECT_EQ(std::distance(fs::directory_iterator("."), {}), 1) << "a temporary file was left";
}

} // namespace

// Each seat is kept by its strength's word, whatever the strength's place in the table, so a new
// strength is one new row and an old file keeps its seats.
TEST_F(QemSettingsTest, EveryStrengthIsKeptByItsWordAndComesBack) {
    for (const TStrength& strength : Strengths) {
        TNewGameChoices choices;
        choices.Players = 4;
        for (int p = 1; p <= MaxPlayers; ++p) {
            choices.Seats[p] = strength.PlayedBy;
        }
        WriteNewGameChoices(choices);
        EXPECT_NE(Get().find("PlayedBy4=" + std::string(strength.SettingsName) + "\r\n"),
                  std::string::npos)
            << Get();
        EXPECT_EQ(ReadNewGameChoices(), choices) << strength.SettingsName;
    }
}

// The rules of the last game are kept only once they differ from the designed ones, as one line
// of their entries; back at the designed rules that line is overwritten, never left to bring the
// old rules back.
TEST_F(QemSettingsTest, NewGameRulesAreKeptOnlyOnceTheyDifferFromTheDesign) {
    TNewGameChoices choices;
    choices.Players = 3;
    WriteNewGameChoices(choices);
    const std::string designed = Get();
    EXPECT_EQ(designed.find("Rules"), std::string::npos) << designed;
    ASSERT_TRUE(ReadNewGameChoices());
    EXPECT_TRUE(ReadNewGameChoices()->Rules.IsDesigned());

    for (const TRulesPresetInfo& preset : RulesPresets()) {
        choices.Rules = preset.Rules;
        choices.Rules.MinusLimit = 4; // a set of the player's own as well as each preset
        for (const TRules& rules : {preset.Rules, choices.Rules}) {
            choices.Rules = rules;
            WriteNewGameChoices(choices);
            EXPECT_EQ(ReadNewGameChoices(), choices) << RulesText(rules);
        }
    }
    EXPECT_NE(Get().find("\r\nRules=winningTotal=1000;"), std::string::npos) << Get();
    choices.Rules = TRules::Designed();
    WriteNewGameChoices(choices);
    EXPECT_EQ(ReadNewGameChoices(), choices);
}

// Stored rules that are no rule set, or one that cannot be played, give the designed rules and
// are named for the log; the rest of the section is read as ever.
TEST_F(QemSettingsTest, BadStoredRulesGiveTheDesignedRules) {
    const std::string bad[] = {
        "nonsense",
        "winningTotal=500;secondGate=2",                 // a switch that is no switch
        "winningTotal=500;colour=3",                     // a key no rule has
        "winningTotal=5000",                             // beyond the highest winning total
        "winningTotal=1000;secondGateLow=203",           // not a step
        "winningTotal=99999999999999999999",             // no 32-bit number
        "winningTotal=500;entryScore=25;finalGateLow=1", // a band below the one before it
    };
    for (const std::string& rules : bad) {
        Put("[NewGame]\r\nPlayers=4\r\nRules=" + rules + "\r\n");
        std::string refused;
        const std::optional<TNewGameChoices> choices = ReadNewGameChoices(&refused);
        ASSERT_TRUE(choices) << rules;
        EXPECT_EQ(choices->Players, 4);
        EXPECT_TRUE(choices->Rules.IsDesigned()) << rules;
        EXPECT_EQ(refused, rules);
    }
    Put("[NewGame]\r\nRules=" + RulesText(FindRulesPreset("family")->Rules) + "\r\n");
    std::string refused;
    EXPECT_EQ(ReadNewGameChoices(&refused)->Rules, FindRulesPreset("family")->Rules);
    EXPECT_EQ(refused, "");
}
