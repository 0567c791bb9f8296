// The program's own modules (sound, chart), opened when first needed: a module that is missing
// or is not the expected one gives a clear message naming its file, never a crash.
#include "tests/support/ModalDriver.h"
#include "ui/tests/MainWindowFixture.h"

#include "ui/dialogs/StatsWin.h"
#include "ui/mainwindow/Mainwin.h"
#include "ui/modules/ChartMaker.h"
#include "ui/modules/SoundEffects.h"
#include "ui/widgets/StatsChart.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

namespace {

struct ModuleCase {
    const char* Name;
    const char* File;    // the file the program is pointed at
    const char* Message; // what the message says about it
};

const ModuleCase BadModules[] = {
    {"Missing", "/nonexistent/JorvalenModule.so", "is missing or cannot be loaded"},
    // The sound player pointed at the card picture library, the chart at the sound module.
    {"Foreign", MOSTREL_LIBRARY_PATH, "belongs to another version of the program"},
};

class BadModuleTest : public testing::TestWithParam<ModuleCase> {};

TEST_P(BadModuleTest, SoundsAreReportedOnceThenSilent) {
    QStringList reports;
    auto player = MakeModuleSoundPlayer(GetParam().File,
                                        [&reports](const QString& text) { reports << text; });
    player->Play(TSound::Throw);
    player->Play(TSound::Bank);
    ASSERT_EQ(reports.size(), 1);
    EXPECT_TRUE(reports[0].startsWith("The game's sounds cannot be played."))
        << reports[0].toStdString();
    EXPECT_TRUE(reports[0].contains(GetParam().File)) << reports[0].toStdString();
    EXPECT_TRUE(reports[0].contains(GetParam().Message)) << reports[0].toStdString();
}

TEST_P(BadModuleTest, TheChartsPlaceSaysWhy) {
    QWidget parent;
    TChartMaker charts(GetParam().File);
    QWidget* view = charts.MakeView(&parent);
    auto* note = qobject_cast<QLabel*>(view);
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->parent(), &parent);
    EXPECT_TRUE(note->text().contains(GetParam().File)) << note->text().toStdString();
    EXPECT_TRUE(note->text().contains(GetParam().Message)) << note->text().toStdString();
    const QString said = note->text();
    charts.Draw(view, TGameChart{});
    EXPECT_EQ(note->text(), said) << "drawing leaves the note as it is";
}

INSTANTIATE_TEST_SUITE_P(OwnModules, BadModuleTest, testing::ValuesIn(BadModules),
                         [](const testing::TestParamInfo<ModuleCase>& info) {
                             return std::string(info.param.Name);
                         });

// A bare name is looked for beside the program only, and the message says where that is.
TEST(OwnModulesTest, ABareNameIsLookedForBesideTheProgram) {
    TChartMaker charts("JorvalenNoSuchModule.so");
    QWidget parent;
    auto* note = qobject_cast<QLabel*>(charts.MakeView(&parent));
    ASSERT_NE(note, nullptr);
    const QString own = QFileInfo(QCoreApplication::applicationFilePath()).absolutePath();
    EXPECT_TRUE(note->text().contains(" It belongs in " + own + " or "))
        << note->text().toStdString();
}

TEST(OwnModulesTest, TheBuiltSoundModulePlaysWithoutComplaint) {
    QStringList reports;
    auto player = MakeModuleSoundPlayer(SOUND_MODULE_PATH,
                                        [&reports](const QString& text) { reports << text; });
    player->Play(TSound::Throw);
    EXPECT_TRUE(reports.isEmpty()) << reports.join(u'\n').toStdString();
}

// The Statistics window without its chart module still opens, with its tables, and says in the
// chart's place which file it lacks.
TEST_F(MainWindowTest, TheStatisticsWindowOpensWithoutTheChartModule) {
    MainFrm->UseChartMaker(TChartMaker("/nonexistent/JorvalenChart.so"));
    QApplication::setActiveWindow(MainFrm);
    ASSERT_TRUE(QTest::qWaitForWindowActive(MainFrm));
    QTest::keySequence(MainFrm, QKeySequence(Qt::Key_F9));
    QWidget* window = TopLevelWindow("StatsFrm");
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(Child<QLabel>(window, "GameLbl")->text(), "No game yet.");
    auto* note = Child<QLabel>(window, "ChartProblemLbl");
    ASSERT_NE(note, nullptr);
    EXPECT_TRUE(note->isVisible());
    EXPECT_EQ(note->text(),
              "No chart: The module /nonexistent/JorvalenChart.so is missing or cannot be loaded.");
    window->close();
}

} // namespace
