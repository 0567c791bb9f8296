// Help, Hint (Ctrl+H) and Options, Odds Line through the real windows: the hint box read and
// closed through its own OK, the item enabled only on a person's turn, and the line of odds
// switched on and off, kept in the settings file and following the game.
#include "ui/tests/MainWindowFixture.h"

#include "savegame/GameFile.h"
#include "session/ComputerTurns.h"
#include "session/GameSession.h"
#include "strategy/Hint.h"
#include "ui/app/AppForms.h"
#include "ui/mainwindow/Mainwin.h"
#include "ui/text/HintText.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>

#include <utility>

namespace {

// Drives the real main window with key presses, clicks and menu actions, and checks the hint box
// and the odds line against hands whose results are fixed beforehand. A test queues the coming
// cards in deal, throws or adds points, then reads the boxes gathered by driver and the text of
// OddsLbl. Cards have to be queued before the click that throws them, and boxes already shown have
// to be taken before a step that counts its own. OddsTurnTest also records the line while each
// turn box is open, so a line that is late to change is noticed.
class HintTestBase : public MainWindowInFolderTest {
protected:
    // The window has to be active before the keys are sent, because Qt matches a window shortcut
    // only in the active window. A failed ASSERT here leaves only this function, so the calling
    // test runs on.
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
        // EXPECT_EQ does not stop the function, so an empty list has to leave before boxes[0] is
        // read. The callers' own ASSERT on the number of lines then ends the test.
        if (boxes.empty()) {
            return {};
        }
        EXPECT_EQ(boxes[0].Caption, QString::fromLatin1(AppTitle));
        return boxes[0].Message.split(u'\n');
    }
};

using HintMenuTest = HintTestBase;
using OddsLineTest = HintTestBase;

// The C locale gives a decimal point whatever the machine's settings. The mean comes from
// ThrowChances itself, so a comparison with it checks the card count and the formatting, not the
// mean.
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
    // Stops the test here if the count is wrong, since the fixed indexes below would run past a
    // shorter list.
    ASSERT_EQ(lines.size(), 12) << lines.join(u'\n').toStdString();
    EXPECT_EQ(lines[0], "Ann: your total is 0 and you have 5 points to add.");
    EXPECT_EQ(lines[2], "Next throw, with 4 cards:");
    // Four cards score nothing when they hold no Ace, no Five and no three alike: 4^4 = 256
    // throws, less 52 with three or four alike, is 204 of 1296, or 15.74 %.
    EXPECT_EQ(lines[3], "  - chance that it scores nothing and you lose your 5 points: 15.74 %");
    EXPECT_EQ(lines[4], "  - points it scores on average: " + MeanPointsOf(4));
    // From a total of 0 the pot is also the new total. The gaps between the ranges are therefore
    // the later gates: 200 to 299, 600 to 699 and from 900 up to the winning 1000.
    EXPECT_EQ(lines[6], "Add Points now: refused by the Starting gate; it lets you add a pot of "
                        "50 to 195, 300 to 595, 700 to 895, or 1000 and more to win.");
    EXPECT_EQ(lines[8], "Advice: Throw Cards");
    EXPECT_EQ(lines[9], "  - Add Points: not possible now");
    EXPECT_TRUE(lines[10].startsWith("  - Throw Cards: ")) << lines[10].toStdString();
    // The tests run without the Expert's table beside them.
    EXPECT_EQ(lines[11], "(The Expert's table is not available, so the advice weighs points.)");
    EXPECT_EQ(Child<QLabel>(MainFrm, "ScoreToAdd")->text(), "5") << "a hint changes nothing";
}

TEST_F(HintMenuTest, AtTheStartOfATurnTheHintSaysWhatTheGateAsks) {
    // The third player is what brings the closing line about more than two players. With nothing
    // thrown, the zero chance is that of five cards and names no points to lose.
    StartGame({"Ann", "Bob", "Cy"});
    EXPECT_EQ(driver.TakeBoxes(), Boxes{Turn("Ann")});
    const QStringList lines = BoxLinesAfter("Ctrl+H");
    ASSERT_GE(lines.size(), 7);
    EXPECT_EQ(lines[0], "Ann: your total is 0 and you have 0 points to add.");
    EXPECT_EQ(lines[3], "  - chance that it scores nothing: 7.72 %");
    EXPECT_EQ(lines[6], "Add Points: nothing thrown yet; the Starting gate lets you add a pot of "
                        "50 to 195, 300 to 595, 700 to 895, or 1000 and more to win.");
    EXPECT_EQ(lines.last(), "(With more than two players the advice weighs the points you can "
                            "expect to add in this turn.)");
}

TEST_F(HintMenuTest, OnlyAPersonsTurnHasAHint) {
    EXPECT_EQ(Child<QAction>(MainFrm, "Hint1")->shortcut(), QKeySequence(QStringLiteral("Ctrl+H")));
    EXPECT_FALSE(Child<QAction>(MainFrm, "Hint1")->isEnabled()) << "no game yet";
    // The shortcut belongs to the disabled action, so pressing it must open no box at all.
    Press("Ctrl+H");
    EXPECT_TRUE(driver.TakeBoxes().empty());

    StartGame({"Ann", "Bob"});
    EXPECT_TRUE(Child<QAction>(MainFrm, "Hint1")->isEnabled());
    // Twenty Aces make four throws of five. Five Aces score 300 and use up the hand, so all five
    // cards are thrown again each time: 4 x 300 = 1200, past the 1000 that wins.
    deal.Add({1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1});
    for (int k = 0; k < 4; ++k) {
        ClickThrow();
    }
    ClickAdd(); // 1200: Ann wins
    // The boxes are compared in the order they appeared. The outer parentheses keep the commas
    // inside the braces from splitting the macro's arguments.
    EXPECT_EQ(driver.TakeBoxes(), (Boxes{Turn("Ann"),
                                         {"CONGRATS !", "You have passed the final gate. You win!"},
                                         GameOver("Ann", {"Ann: 1200", "Bob: 0"})}));
    EXPECT_FALSE(Child<QAction>(MainFrm, "Hint1")->isEnabled()) << "the game is over";
    Press("Ctrl+H");
    EXPECT_TRUE(driver.TakeBoxes().empty());
}

TEST_F(OddsLineTest, OffByDefaultSoTheWindowLooksAsDesigned) {
    EXPECT_FALSE(Child<QAction>(MainFrm, "OddsLine1")->isChecked());
    EXPECT_FALSE(Child<QLabel>(MainFrm, "OddsLbl")->isVisible());
    // Looked at again once a game runs, because starting one could also bring the line up.
    StartGame({"Ann", "Bob"});
    EXPECT_EQ(driver.TakeBoxes(), Boxes{Turn("Ann")});
    EXPECT_FALSE(Child<QLabel>(MainFrm, "OddsLbl")->isVisible());
    EXPECT_FALSE(SettingsText().contains("[Hint]")) << "nothing is written until it is switched";
}

TEST_F(OddsLineTest, TheSwitchIsKeptInItsOwnSectionBesideEveryOtherSetting) {
    {
        // The inner block ends the life of the file object, which closes it and writes it out
        // before the application reads it.
        QFile file(QDir(workDir.path()).filePath(QStringLiteral("QEM.INI")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[Options]\r\nSoundEffects=0\r\n\r\n[Computer]\r\nSpeed=Fast\r\n\r\n");
    }
    // The forms built by the fixture started without this file, so they are destroyed and built
    // again to read it.
    DestroyForms();
    StartApplication();
    Child<QAction>(MainFrm, "OddsLine1")->trigger();
    EXPECT_TRUE(Child<QLabel>(MainFrm, "OddsLbl")->isVisible());
    // The whole file is compared, so the switch may only append its own section and must leave the
    // earlier ones byte for byte as they were.
    EXPECT_EQ(SettingsText(), "[Options]\r\nSoundEffects=0\r\n\r\n[Computer]\r\nSpeed=Fast\r\n\r\n"
                              "[Hint]\r\nOddsLine=1\r\n\r\n");

    DestroyForms();
    StartApplication();
    EXPECT_TRUE(Child<QAction>(MainFrm, "OddsLine1")->isChecked()) << "read back at start-up";
    EXPECT_TRUE(Child<QLabel>(MainFrm, "OddsLbl")->isVisible());
    EXPECT_FALSE(MainFrm->SoundOn()) << "the other settings are as they were";

    Child<QAction>(MainFrm, "OddsLine1")->trigger();
    EXPECT_FALSE(Child<QLabel>(MainFrm, "OddsLbl")->isVisible());
    // Switching off writes 0 and keeps the section; it does not remove it.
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
              "Zero throw with 4 cards: 15.74 %   |   refused (Starting gate): pot 50-195, "
              "300-595, 700-895 or 1000+");

    deal.Add({1, 1, 6, 6});
    ClickThrow(); // two Aces: 25 in the pot, two cards left
    // Two cards score nothing when neither is an Ace or a Five: 4 x 4 = 16 of 36 throws, or 44.44
    // %.
    EXPECT_EQ(Child<QLabel>(MainFrm, "OddsLbl")->text(),
              "Zero throw with 2 cards: 44.44 %   |   refused (Starting gate): pot 50-195, "
              "300-595, 700-895 or 1000+");

    deal.Add({1, 5});
    // An Ace and a Five add 15 to the 25. No card is left over, so the next throw is of all five
    // again.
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

TEST_F(HintMenuTest, FromTheFinalGateTheHintAndTheLineNameExactlyThePotsThatPass) {
    Child<QAction>(MainFrm, "OddsLine1")->trigger();
    StartGame({"Ann", "Bob"});
    EXPECT_EQ(driver.TakeBoxes(), Boxes{Turn("Ann")});
    // From 900 the two ways through are 940 exactly and 1000 or more, hence the pots of 40 and of
    // 100 and more.
    GiveTotal(1, 900);
    QStringList lines = BoxLinesAfter("Ctrl+H");
    ASSERT_GE(lines.size(), 7);
    EXPECT_EQ(lines[6], "Add Points: nothing thrown yet; the Final gate lets you add a pot of "
                        "exactly 40, or 100 and more to win.");

    deal.Add({1, 1, 5, 2, 3}); // 25
    ClickThrow();
    deal.Add({1, 1}); // two more Aces: 45, which would end on 945
    ClickThrow();
    lines = BoxLinesAfter("Ctrl+H");
    ASSERT_GE(lines.size(), 7);
    // With 45 in the pot the exact 40 is already passed, and a pot only grows while the turn
    // lasts, so 100 and more is all that remains to be named.
    EXPECT_EQ(lines[6], "Add Points now: refused: from the Final gate you may not end between 941 "
                        "and 999; the gate lets you add a pot of 100 and more to win.");
    EXPECT_EQ(Child<QLabel>(MainFrm, "OddsLbl")->text(),
              "Zero throw with 5 cards: 7.72 %   |   refused (Final gate): pot 100+");
    ClickAdd();
    EXPECT_EQ(driver.TakeBoxes(),
              (Boxes{{"ERROR", "You may not have more than 940 points in the final gate"}}))
        << "what the hint says, the gates do";
}

TEST_F(OddsLineTest, TheLongestLinesFitTheirLabel) {
    QLabel& label = *Child<QLabel>(MainFrm, "OddsLbl");
    // Settles the label's style and font first, so that the metrics are those it is drawn with.
    label.ensurePolished();
    const QFontMetrics metrics(label.font());
    for (std::int32_t total = 0; total < TRules::Designed().WinningTotal; total += 5) {
        for (std::int32_t pot = 0; pot < TRules::Designed().WinningTotal; pot += 5) {
            THint hint;
            // Four cards give a chance with two digits before the point, 15.74, where five give
            // the shorter 7.72.
            hint.Next = ThrowChances(4);
            hint.Total = total;
            hint.Pot = pot;
            // A pot of 0 has nothing to judge, so the verdict stays unset, as at the start of a
            // turn.
            if (pot > 0) {
                hint.Verdict = BankVerdict(TRules::Designed(), total, pot);
            }
            hint.Accepted = AcceptedPots(TRules::Designed(), total, pot);
            const QString text = OddsLineText(hint);
            ASSERT_LE(metrics.horizontalAdvance(text), label.width()) << text.toStdString();
        }
    }
}

// The line at every change of turn: it shows the new player's next throw (five cards) from the
// moment the turn passes, whatever the turn before left on the table.
class OddsTurnTest : public HintTestBase {
protected:
    void SetUp() override {
        // A game kept at closing goes to the data folder, here one of the test's own.
        ASSERT_TRUE(data.isValid());
        // Set before the base SetUp, so that whatever it starts already finds the test's own
        // folder.
        qputenv("XDG_DATA_HOME", QFile::encodeName(data.path()));
        HintTestBase::SetUp();
        Child<QAction>(MainFrm, "OddsLine1")->trigger();
        // Runs while the box is still open, which catches the label as the player sees it at that
        // moment. Boxes that don't announce a turn are passed over.
        driver.OnEveryBox([this](const ShownBox& box) {
            if (box.Message.startsWith(QStringLiteral("It's "))) {
                atTurnBoxes << Odds();
            }
        });
    }
    void TearDown() override {
        // The base class finishes first, so anything it still writes goes to the test's folder and
        // not to the restored one.
        HintTestBase::TearDown();
        qputenv("XDG_DATA_HOME", savedDataHome);
    }

    static QString Odds() { return Child<QLabel>(MainFrm, "OddsLbl")->text(); }

    // The line while the new turn's box was shown, and after it.
    QStringList TakeLines() {
        // Empties the record as it reads it. The result holds one line for each turn box since the
        // last call, then the present line, so two entries mean that exactly one turn box was
        // shown.
        QStringList lines = std::exchange(atTurnBoxes, {});
        lines << Odds();
        return lines;
    }

    static inline const QString NewTurn =
        QStringLiteral("Zero throw with 5 cards: 7.72 %   |   nothing to add yet");
    QStringList atTurnBoxes;
    QTemporaryDir data;
    // Read when the test object is built, which is before SetUp changes the variable.
    QByteArray savedDataHome = qgetenv("XDG_DATA_HOME");
};

TEST_F(OddsTurnTest, TheLineFollowsEveryChangeOfTurn) {
    StartGame({"Ann", "Bob"});
    EXPECT_EQ(TakeLines(), (QStringList{NewTurn, NewTurn}));

    deal.Add({1, 1, 1, 2, 3}); // 100 with three cards held
    ClickThrow();
    ClickAdd();
    EXPECT_EQ(TakeLines(), (QStringList{NewTurn, NewTurn})) << "after a bank";

    deal.Add({2, 3, 4, 6, 2});
    ClickThrow();
    EXPECT_EQ(TakeLines(), (QStringList{NewTurn, NewTurn})) << "after a zero throw";

    // Two minuses are put in place by hand, so that Ann's one zero throw makes the third.
    GameState.Minuses[1] = 2;
    deal.Add({1, 2, 3, 4, 6, 2, 3, 4, 6}); // 10, then nothing: the third minus
    ClickThrow();
    ClickThrow();
    EXPECT_EQ(TakeLines(), (QStringList{NewTurn, NewTurn})) << "after three minuses";

    GiveTotal(1, 300);
    GiveTotal(2, 100);
    GiveTotal(2, 250);
    // Bob's 250 + 100 = 350 clears the second gate, which ends at 299, and passes Ann's 300; she
    // drops to 250.
    deal.Add({1, 1, 1, 2, 3}); // Bob: 100 more, 350 overtakes Ann
    ClickThrow();
    ClickAdd();
    ASSERT_EQ(GetScore(1), 250) << "Ann was overtaken";
    EXPECT_EQ(TakeLines(), (QStringList{NewTurn, NewTurn})) << "after an overtaking bank";
    // Drops the boxes so far, so the last check of the test shows that neither the load nor the
    // resume opened one.
    driver.TakeBoxes();

    // A game taken up from a file or kept at closing shows its own player's next throw.
    deal.Add({5, 2, 3, 4, 6}); // Ann: 5, four cards left
    ClickThrow();
    QTemporaryDir files;
    const QString file = files.filePath(QStringLiteral("game.jorvalen"));
    // Ann is in the middle of her turn, so player, phase, pot and held cards all have to change
    // together to describe a fresh turn of Bob's.
    TGameSnapshot bobToMove = *MainFrm->TurnFlow().Snapshot();
    bobToMove.CurrentPlayer = 2;
    bobToMove.Phase = TPhase::TurnBegins;
    bobToMove.Pot = 0;
    for (int k = 1; k <= HandSize; ++k) {
        bobToMove.Hand[k].Held = 0;
    }
    ASSERT_EQ(WriteGameFile(file, bobToMove), std::nullopt);
    // Makes sure the line differs beforehand; otherwise the check after the load would pass
    // without any change.
    EXPECT_NE(Odds(), NewTurn);
    MainFrm->Session().LoadGameFile(file);
    EXPECT_EQ(Odds(), NewTurn) << "after a load";

    deal.Add({5, 2, 3, 4, 6}); // Bob: 5, four cards left
    // Gives Bob a pot, so that the resumed line can be told from that of a new turn.
    ClickThrow();
    const QString bobsPot = Odds();
    EXPECT_TRUE(bobsPot.startsWith(QStringLiteral("Zero throw with 4 cards")))
        << bobsPot.toStdString();
    MainFrm->close();
    DestroyForms();
    StartApplication();
    Child<QAction>(MainFrm, "ResumeLastGame1")->trigger();
    EXPECT_EQ(Odds(), bobsPot) << "after a resume";
    EXPECT_TRUE(driver.TakeBoxes().empty());
}

TEST_F(OddsTurnTest, AfterTheComputersBankTheLineIsThePersonsAtOnce) {
    // A fixed choice takes the place of the computer's own, so that Bob banks after his first
    // throw whatever a strategy would say.
    MainFrm->ComputerTurns().SetChooser([](const TTurnFlow&) { return true; });
    MainFrm->ComputerTurns().SetPace({1, 60000});
    driver.OnNewGameDialog([](QWidget& dialog) {
        Child<QLineEdit>(&dialog, "Name1")->setText(QStringLiteral("Ann"));
        Child<QLineEdit>(&dialog, "Name2")->setText(QStringLiteral("Bob"));
        Child<QComboBox>(&dialog, "PlayedBy2")->setCurrentIndex(2);
        Click(&dialog, "Button1");
    });
    Child<QAction>(MainFrm, "New1")->trigger();
    TakeLines();
    deal.Add({2, 3, 4, 6, 2}); // Ann: nothing
    // Queued before Ann's click, because Bob's turn then plays by itself with no further click to
    // wait for.
    deal.Add({1, 1, 1, 2, 3}); // Bob: 100 with three cards held, banked at once
    ClickThrow();
    // The computer moves from the event loop, so the test has to keep it running until the bank is
    // scored and the turn is back with Ann.
    ASSERT_TRUE(QTest::qWaitFor([] { return GetCurPlayer() == 1 && GetScore(2) == 100; }));
    ASSERT_TRUE(QTest::qWaitFor([] { return !MainFrm->ComputerTurns().Moving(); }));
    EXPECT_EQ(TakeLines(), (QStringList{NewTurn, NewTurn, NewTurn}))
        << "Bob's turn, then Ann's after his bank";
    driver.TakeBoxes();
}
