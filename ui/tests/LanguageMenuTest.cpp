// Options, Language through the real menu: the languages in their own names and the system's,
// the choice kept in a section of its own of the settings file for the next start, and which
// language a choice and the system's languages come to.
#include "ui/tests/MainWindowFixture.h"

#include "ui/app/AppForms.h"
#include "ui/app/AppLanguage.h"
#include "ui/mainwindow/Mainwin.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>

namespace {

using LanguageMenuTest = MainWindowInFolderTest;

QMenu* LanguageMenu() {
    return Child<QMenu>(MainFrm, "Language1");
}

// Gives an empty text when no item is checked, so a comparison with a language's name then fails
// instead of passing by chance.
QString Checked() {
    for (const QAction* action : LanguageMenu()->actions()) {
        if (action->isChecked()) {
            return action->text();
        }
    }
    return {};
}

// Opening with WriteOnly empties the file first, so `text` becomes its whole content. The file is
// not opened in text mode, so the \r\n pairs must be spelled out. It is closed on return, before a
// restart reads it. A failed ASSERT leaves only this helper, and the test goes on.
void WriteSettings(const QTemporaryDir& folder, const char* text) {
    QFile file(QDir(folder.path()).filePath(QStringLiteral("QEM.INI")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
}

} // namespace

TEST_F(LanguageMenuTest, ListsEachLanguageInItsOwnNameAndSaysWhenItTakesEffect) {
    QStringList items;
    for (const QAction* action : LanguageMenu()->actions()) {
        // A separator is listed as "-" so that the comparison also pins where the groups of the
        // menu begin and end.
        items << (action->isSeparator() ? QStringLiteral("-") : action->text());
    }
    EXPECT_EQ(items, QStringList({"System default", "-", "English", "Deutsch", "Español",
                                  "Français", "-", "Takes effect at the next start"}));
    EXPECT_FALSE(Child<QAction>(MainFrm, "LanguageNote")->isEnabled());
    EXPECT_EQ(LanguageMenu()->title(), "&Language");
    EXPECT_EQ(Checked(), "System default");
    EXPECT_FALSE(SettingsText().contains("[Language]")) << "nothing is written until chosen";
}

TEST_F(LanguageMenuTest, TheChoiceIsKeptInItsOwnSectionAndReadBackAtTheNextStart) {
    WriteSettings(workDir, "[Options]\r\nSoundEffects=0\r\n\r\n");
    // The fixture has already started the application before the test body runs, so the forms are
    // taken down and built again to read the file just written.
    DestroyForms();
    StartApplication();
    Child<QAction>(MainFrm, "Language_de")->trigger();
    // The whole file is compared, so the new section must follow the old one and leave its lines
    // untouched.
    EXPECT_EQ(SettingsText(), "[Options]\r\nSoundEffects=0\r\n\r\n[Language]\r\nName=de\r\n\r\n");
    DestroyForms();
    StartApplication();
    EXPECT_EQ(Checked(), "Deutsch");
    EXPECT_FALSE(MainFrm->SoundOn()) << "the other settings are as they were";

    Child<QAction>(MainFrm, "Language_System")->trigger();
    EXPECT_TRUE(SettingsText().endsWith("[Language]\r\nName=\r\n\r\n"));
    DestroyForms();
    StartApplication();
    EXPECT_EQ(Checked(), "System default");
}

TEST_F(LanguageMenuTest, ALanguageTheProgramDoesNotHaveShowsAsTheSystems) {
    WriteSettings(workDir, "[Language]\r\nName=tlh\r\n\r\n");
    DestroyForms();
    StartApplication();
    EXPECT_EQ(Checked(), "System default");
}

// One row of the table below: `System` lists the system's languages in order of preference, and
// `Spoken` is the code expected. `Name` becomes part of the test's name, so it must be unique and
// hold only letters, digits or underscores.
struct TResolveCase {
    const char* Name;
    const char* Choice;
    QStringList System;
    const char* Spoken;
};

// Needs no main window, as ResolveLanguage gets both the choice and the system's languages as
// arguments.
class ResolveLanguageTest : public ::testing::TestWithParam<TResolveCase> {};

TEST_P(ResolveLanguageTest, ComesToALanguageTheProgramHas) {
    EXPECT_EQ(ResolveLanguage(QString::fromLatin1(GetParam().Choice), GetParam().System),
              QString::fromLatin1(GetParam().Spoken));
}

// A known choice wins over the system: "es" with de-DE gives "es". Otherwise the first system
// language the program has is taken, whatever its region: of nl-NL, fr-CA and de, the first has no
// match and fr-CA gives "fr", before de is reached. When none matches, the result is "en".
INSTANTIATE_TEST_SUITE_P(
    Choices, ResolveLanguageTest,
    ::testing::Values(TResolveCase{"SystemGerman", "", {"de-DE", "en-US"}, "de"},
                      TResolveCase{"SystemAustrianWithUnderscore", "", {"de_AT"}, "de"},
                      TResolveCase{
                          "SystemFirstLanguageTheProgramHas", "", {"nl-NL", "fr-CA", "de"}, "fr"},
                      TResolveCase{"SystemWithoutAnyLanguageOfOurs", "", {"nl-NL", "ja"}, "en"},
                      TResolveCase{"SystemCLocale", "", {"C"}, "en"},
                      TResolveCase{"ChoiceOverridesTheSystem", "es", {"de-DE"}, "es"},
                      TResolveCase{"EnglishChosenOnAGermanSystem", "en", {"de-DE"}, "en"},
                      TResolveCase{"UnknownChoiceFollowsTheSystem", "tlh", {"de-DE"}, "de"}),
    [](const ::testing::TestParamInfo<TResolveCase>& info) { return info.param.Name; });
