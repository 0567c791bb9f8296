// Help, Hint (Ctrl+H) and Options, Odds Line through the real windows: the hint box read and
// closed through its own OK, the item enabled only on a person's turn, and the line of odds
// switched on and off, kept in the settings file and following the game.
#include "MainWindowFixture.h"

#include "AppForms.h"
#include "Hint.h"
#include "Mainwin.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>

namespace {

class HintTestBase : public MainWindowInFolderTest {
protected:
    static void Press(const char* key) {
        QApplication::setActiveWindow(MainFrm);
        ASSERT_TRUE(QTest::qWaitForWindowActive(MainFrm));
        QTest::keySequence(MainFrm, QKeySequence(QString::fromLatin1(key)));
    }

    // The lines of the one box a key opened.
    QStringList BoxLinesAfter(const char* key) {
        Press(key);
        const Boxes boxes = driver.TakeBoxes();
        EXPECT_EQ(boxes.size(), 1u);
        if (boxes.empty()) {
            return {};
        }
        EXPECT_EQ(boxes[0].Caption, QString::fromLatin1(AppTitle));
        return boxes[0].Message.split(u'\n');
    }
};

using HintMenuTest = HintTestBase;
using OddsLineTest = HintTestBase;

QString MeanPointsOf(int free) {
    return QLocale::c().toString(ThrowChances(free).MeanPoints, 'f', 1);
}

} // namespace

TEST_F(HintMenuTest, CtrlHExplainsTheNextThrowTheGatesAndTheAdvice) {
    StartGame({"Ann", "Bob"});
    EXPECT_EQ(driver.TakeBoxes(), Boxes{Turn("Ann")});
    deal.Add({5, 2, 3, 4, 6}); // a single Five: 5 points, four cards left
    ClickThrow();
    ASSERT_TRUE(Child<QAction>(MainFrm, "Hint1")->isEnabled());

    const QStringList lines = BoxLinesAfter("Ctrl+H");
    ASSERT_EQ(lines.size(), 12) << lines.join(u'\n').toStdString();
    EXPECT_EQ(lines[0], "Ann: your total is 0 and you have 5 points to add.");
    EXPECT_EQ(lines[2], "Next throw, with 4 cards:");
    EXPECT_EQ(lines[3], "  - chance that it scores nothing and you lose your 5 points: 15.74 %");
    EXPECT_EQ(lines[4], "  - points it scores on average: " + MeanPointsOf(4));
    EXPECT_EQ(lines[6], "Add Points now: refused by the Starting gate; you need 45 more points.");
    EXPECT_EQ(lines[8], "Advice: Throw Cards");
    EXPECT_EQ(lines[9], "  - Add Points: not possible now");
    EXPECT_TRUE(lines[10].startsWith("  - Throw Cards: ")) << lines[10].toStdString();
    // The tests run without the Expert's table beside them.
    EXPECT_EQ(lines[11], "(The Expert's table is not available, so the advice weighs points.)");
    EXPECT_EQ(Child<QLabel>(MainFrm, "ScoreToAdd")->text(), "5") << "a hint changes nothing";
}

TEST_F(HintMenuTest, AtTheStartOfATurnTheHintSaysWhatTheGateAsks) {
    StartGame({"Ann", "Bob", "Cy"});
    EXPECT_EQ(driver.TakeBoxes(), Boxes{Turn("Ann")});
    const QStringList lines = BoxLinesAfter("Ctrl+H");
    ASSERT_GE(lines.size(), 7);
    EXPECT_EQ(lines[0], "Ann: your total is 0 and you have 0 points to add.");
    EXPECT_EQ(lines[3], "  - chance that it scores nothing: 7.72 %");
    EXPECT_EQ(lines[6], "Add Points: nothing thrown yet; you need at least 50 points this turn "
                        "to pass the Starting gate.");
    EXPECT_EQ(lines.last(), "(With more than two players the advice weighs the points you can "
                            "expect to add in this turn.)");
}

TEST_F(HintMenuTest, OnlyAPersonsTurnHasAHint) {
    EXPECT_EQ(Child<QAction>(MainFrm, "Hint1")->shortcut(), QKeySequence(QStringLiteral("Ctrl+H")));
    EXPECT_FALSE(Child<QAction>(MainFrm, "Hint1")->isEnabled()) << "no game yet";
    Press("Ctrl+H");
    EXPECT_TRUE(driver.TakeBoxes().empty());

    StartGame({"Ann", "Bob"});
    EXPECT_TRUE(Child<QAction>(MainFrm, "Hint1")->isEnabled());
    deal.Add({1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1});
    for (int k = 0; k < 4; ++k) {
        ClickThrow();
    }
    ClickAdd(); // 1200: Ann wins
    EXPECT_EQ(driver.TakeBoxes(),
              (Boxes{Turn("Ann"), {"CONGRATS !", "You have passed the final gate. You win!"}}));
    EXPECT_FALSE(Child<QAction>(MainFrm, "Hint1")->isEnabled()) << "the game is over";
    Press("Ctrl+H");
    EXPECT_TRUE(driver.TakeBoxes().empty());
}

TEST_F(OddsLineTest, OffByDefaultSoTheWindowLooksAsDesigned) {
    EXPECT_FALSE(Child<QAction>(MainFrm, "OddsLine1")->isChecked());
    EXPECT_FALSE(Child<QLabel>(MainFrm, "OddsLbl")->isVisible());
    StartGame({"Ann", "Bob"});
    EXPECT_EQ(driver.TakeBoxes(), Boxes{Turn("Ann")});
    EXPECT_FALSE(Child<QLabel>(MainFrm, "OddsLbl")->isVisible());
    EXPECT_FALSE(SettingsText().contains("[Hint]")) << "nothing is written until it is switched";
}

TEST_F(OddsLineTest, TheSwitchIsKeptInItsOwnSectionBesideEveryOtherSetting) {
    {
        QFile file(QDir(workDir.path()).filePath(QStringLiteral("QEM.INI")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[Options]\r\nSoundEffects=0\r\n\r\n[Computer]\r\nSpeed=Fast\r\n\r\n");
    }
    DestroyForms();
    StartApplication();
    Child<QAction>(MainFrm, "OddsLine1")->trigger();
    EXPECT_TRUE(Child<QLabel>(MainFrm, "OddsLbl")->isVisible());
    EXPECT_EQ(SettingsText(), "[Options]\r\nSoundEffects=0\r\n\r\n[Computer]\r\nSpeed=Fast\r\n\r\n"
                              "[Hint]\r\nOddsLine=1\r\n\r\n");

    DestroyForms();
    StartApplication();
    EXPECT_TRUE(Child<QAction>(MainFrm, "OddsLine1")->isChecked()) << "read back at start-up";
    EXPECT_TRUE(Child<QLabel>(MainFrm, "OddsLbl")->isVisible());
    EXPECT_FALSE(MainFrm->SoundOn()) << "the other settings are as they were";

    Child<QAction>(MainFrm, "OddsLine1")->trigger();
    EXPECT_FALSE(Child<QLabel>(MainFrm, "OddsLbl")->isVisible());
    EXPECT_TRUE(SettingsText().endsWith("[Hint]\r\nOddsLine=0\r\n\r\n"));
}

TEST_F(OddsLineTest, TheLineFollowsTheGame) {
    Child<QAction>(MainFrm, "OddsLine1")->trigger();
    EXPECT_EQ(Child<QLabel>(MainFrm, "OddsLbl")->text(), "") << "no game yet";
    StartGame({"Ann", "Bob"});
    EXPECT_EQ(driver.TakeBoxes(), Boxes{Turn("Ann")});
    EXPECT_EQ(Child<QLabel>(MainFrm, "OddsLbl")->text(),
              "Zero throw with 5 cards: 7.72 %   |   nothing to add yet");

    deal.Add({5, 2, 3, 4, 6});
    ClickThrow();
    EXPECT_EQ(Child<QLabel>(MainFrm, "OddsLbl")->text(),
              "Zero throw with 4 cards: 15.74 %   |   Add Points "
              "refused (Starting gate), 45 more needed");

    deal.Add({1, 1, 6, 6});
    ClickThrow(); // two Aces: 25 in the pot, two cards left
    EXPECT_EQ(Child<QLabel>(MainFrm, "OddsLbl")->text(),
              "Zero throw with 2 cards: 44.44 %   |   Add Points "
              "refused (Starting gate), 25 more needed");

    deal.Add({1, 5});
    ClickThrow(); // 40 in the pot, all five scored
    deal.Add({1, 2, 3, 4, 6});
    ClickThrow(); // 50: clear of the gate
    EXPECT_EQ(Child<QLabel>(MainFrm, "OddsLbl")->text(),
              "Zero throw with 4 cards: 15.74 %   |   Add Points accepted");

    deal.Add({2, 3, 4, 6});
    ClickThrow(); // nothing: Bob's turn
    EXPECT_EQ(driver.TakeBoxes(), (Boxes{Info("You scored zero. You got a minus"), Turn("Bob")}));
    EXPECT_EQ(Child<QLabel>(MainFrm, "OddsLbl")->text(),
              "Zero throw with 5 cards: 7.72 %   |   nothing to add yet");
}
