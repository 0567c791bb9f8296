// The words of the parts below the game: the card picture box for each last-error code, a module
// of the program that cannot be used, the options windows' changing words and the names of the
// cards' tables, each in exactly the English the parts built themselves before.
#include "cards/words/CardWords.h"
#include "settings/words/OptionsWords.h"
#include "ui/text/AppText.h"

#include "cards/CardNumbers.h"
#include "platform/SysError.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

namespace {

// Reason holds only the words before the line break. The loop below appends "\rResource Index: 70"
// to it, so a row must not carry that part itself.
struct TPictureCase {
    std::uint32_t Code;
    const char* Reason;
};

// The size is written out, so a row too many does not compile, but a row removed without lowering
// the 8 leaves a zeroed case at the end with a null Reason.
const std::array<TPictureCase, 8> PictureCases = {{
    {SysErrorNone, "The operation completed successfully"},
    {SysErrorInvalidData, "The data is invalid"},
    {SysErrorInvalidParameter, "The parameter is incorrect"},
    {SysErrorModuleNotFound, "The specified module could not be found"},
    {SysErrorProcNotFound, "The specified procedure could not be found"},
    {SysErrorBadModuleFormat, "The module is not a valid card picture library"},
    {SysErrorResourceNameNotFound, "The specified resource name cannot be found in the image file"},
    {4242, ""}, // a code without words leaves only the picture's number
}};

TEST(PlatformWordsTest, ThePictureBoxGivesTheCodesReasonAndThePicturesNumber) {
    EXPECT_EQ(PictureErrorCaption(), "Mostrel RunTime");
    for (const TPictureCase& c : PictureCases) {
        // The carriage return belongs to the expected text even when the reason is empty: for 4242
        // the whole string is "\rResource Index: 70", starting with the break.
        EXPECT_EQ(PictureErrorText(c.Code, 70),
                  QString::fromLatin1(c.Reason) + "\rResource Index: 70")
            << c.Code;
    }
    // The lowest 32-bit int is written as a subtraction because 2147483648 does not fit an int
    // before the minus is applied. The picture's number must keep its sign and all ten digits.
    EXPECT_EQ(PictureErrorText(SysErrorInvalidParameter, -2147483647 - 1),
              "The parameter is incorrect\rResource Index: -2147483648");
}

struct TModuleCase {
    TModuleProblem Problem;
    const char* Text;
};

// Each problem lists its kind, the module, the folders searched and the missing function. The
// order of the rows matters, since the next test takes rows 4 and 5 by index; add new rows at the
// end. The first row is a default problem, which gives no text. The second has a folder in its
// list, yet its sentence leaves it out because the module is given with a full path.
const std::array<TModuleCase, 6> ModuleCases = {{
    {{}, ""},
    {{TModuleProblem::TKind::Missing, "/opt/JorvalenSound.so", {"/usr/lib/jorvalen"}, {}},
     "The module /opt/JorvalenSound.so is missing or cannot be loaded."},
    // A bare name is looked for beside the program: the sentence names where.
    {{TModuleProblem::TKind::Missing,
      "JorvalenSound.so",
      {"/usr/bin", "/usr/lib/jorvalen", "/opt/jorvalen"},
      {}},
     "The module JorvalenSound.so is missing or cannot be loaded. It belongs in /usr/bin or "
     "/usr/lib/jorvalen or /opt/jorvalen."},
    {{TModuleProblem::TKind::Missing, "JorvalenChart.so", {"/usr/bin"}, {}},
     "The module JorvalenChart.so is missing or cannot be loaded. It belongs in /usr/bin."},
    {{TModuleProblem::TKind::OtherVersion, "JorvalenChart.so", {}, {}},
     "The module JorvalenChart.so belongs to another version of the program."},
    {{TModuleProblem::TKind::LacksFunction, "JorvalenChart.so", {}, "JorvalenDrawChart"},
     "The module JorvalenChart.so lacks JorvalenDrawChart."},
}};

TEST(PlatformWordsTest, AModuleThatCannotBeUsedIsNamedWithWhy) {
    for (const TModuleCase& c : ModuleCases) {
        EXPECT_EQ(ModuleProblemText(c.Problem), QString::fromUtf8(c.Text));
    }
    // Row 4 is the OtherVersion case. Its sentence follows the lead-in unchanged, final period
    // included.
    EXPECT_EQ(NoSoundText(ModuleCases[4].Problem),
              "The game's sounds cannot be played. The module JorvalenChart.so belongs to another "
              "version of the program.");
    EXPECT_EQ(NoChartText(ModuleCases[5].Problem),
              "No chart: The module JorvalenChart.so lacks JorvalenDrawChart.");
}

TEST(PlatformWordsTest, TheOptionsWindowsChangingWords) {
    EXPECT_EQ(OptionsCancelText(false), "Cancel");
    // Qt treats a null and an empty string as equal, so either one passes here.
    EXPECT_EQ(OptionsCancelTip(false), QString());
    EXPECT_EQ(OptionsCancelText(true), "Close");
    EXPECT_EQ(OptionsCancelTip(true),
              "Close without reloading the settings file, which cannot be read");
    EXPECT_EQ(BackPictureButtonText(false), "Choose Image...");
    EXPECT_EQ(BackPictureButtonText(true), "Choose Color 2...");
    // Qt's file dialogs split the filter at ";;" and read the patterns in the parentheses, so the
    // punctuation counts as much as the words.
    EXPECT_EQ(BackPictureFilter(),
              "Bitmap or Jpeg Images (*.bmp *.jpg);;JPEG Image File (*.jpg);;Bitmaps (*.bmp)");
}

TEST(PlatformWordsTest, TheNamesOfTheBacksAreShownAsTheTableHasThem) {
    // The loop below takes its expected names from the table itself and would pass whatever the
    // table held. These two literals pin its first and last entries.
    EXPECT_EQ(CardWord(BackNames[0]), "Mech");
    EXPECT_EQ(CardWord(BackNames[BackCount - 1]), "Black Hole");
    for (const char* name : BackNames) {
        EXPECT_EQ(CardWord(name), QString::fromLatin1(name));
    }
}

} // namespace
