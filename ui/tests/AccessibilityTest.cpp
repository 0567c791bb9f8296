// The main window as a screen reader gets it: every part a player sees has a name and a fitting
// role, the cards and the status are named with what they show, and each move is announced by
// name changes as it happens, the computer's moves too.
#include "ui/tests/MainWindowFixture.h"

#include "cards/windows/CardBack.h"
#include "cards/windows/CardSWin.h"
#include "cards/windows/CardSelect.h"
#include "session/ComputerTurns.h"
#include "settings/windows/BackSWin.h"
#include "settings/windows/OptionsWin.h"
#include "ui/dialogs/StartWin.h"
#include "ui/mainwindow/Mainwin.h"
#include "ui/widgets/ScoreGrid.h"

#include "tests/support/AccessProbe.h"

#include <QAccessibleTableInterface>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <initializer_list>

namespace {

// Asks the widget's accessible interface rather than its accessibleName property, so names that Qt
// derives from a text or a label count as well.
QString NameOf(const char* part) {
    return Spoken(Child<QWidget>(MainFrm, part))->text(QAccessible::Name);
}

QStringList CardNames() {
    return {NameOf("Card1"), NameOf("Card2"), NameOf("Card3"), NameOf("Card4"), NameOf("Card5")};
}

} // namespace

// Each test plays on the fixture's main window while `heard` records the accessibility events, and
// reads them by taking them out. An expected list therefore covers just what happened since that
// part was last taken, and a take whose result is dropped sets a new starting point.
class AccessibilityTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        heard.Take(); // the windows' making
    }

    /// What the news line said since the last call.
    QStringList News() { return heard.TakeNames(QStringLiteral("NewsLine")); }

    // TakeNames removes one part's events, so after News() those of ScoreToAdd or PlayerName can
    // still be read. Take() hands over the events of all parts together; names wanted by part have
    // to be read before it.
    AccessEvents heard;
};

TEST_F(AccessibilityTest, EveryPartOfTheMainWindowIsNamedBeforeAndDuringAGame) {
    EXPECT_EQ(UnnamedParts(MainFrm), QStringList());
    StartGame({"Ann", "Bob"});
    EXPECT_EQ(UnnamedParts(MainFrm), QStringList());
    deal.Add({1, 5, 5, 3, 2});
    ClickThrow();
    EXPECT_EQ(UnnamedParts(MainFrm), QStringList());

    EXPECT_EQ(Spoken(Child<QWidget>(MainFrm, "Card1"))->role(), QAccessible::Graphic);
    EXPECT_EQ(Spoken(Child<QWidget>(MainFrm, "ScoreField"))->role(), QAccessible::Table);
    EXPECT_EQ(Spoken(Child<QWidget>(MainFrm, "NewsLine"))->role(), QAccessible::StatusBar);
    EXPECT_EQ(NameOf("ScoreField"), "Scores");
    EXPECT_EQ(NamesOfRole(MainFrm, QAccessible::StatusBar), QStringList{NameOf("NewsLine")});
    driver.TakeBoxes();
}

TEST_F(AccessibilityTest, TheCardsAndTheStatusAreNamedWithWhatTheyShow) {
    StartGame({"Ann", "Bob"});
    EXPECT_EQ(CardNames(),
              (QStringList{"Card 1: face down", "Card 2: face down", "Card 3: face down",
                           "Card 4: face down", "Card 5: face down"}));
    EXPECT_EQ(NameOf("Panel1"), "Hand: five cards face down");

    // The ace gives 10 and each five 5, so the pot is 20, and the hand's name and the score to add
    // must agree on it. The current score stays 0 because nothing has been added yet.
    deal.Add({1, 5, 5, 3, 2});
    ClickThrow();
    EXPECT_EQ(CardNames(), (QStringList{"Card 1: Ace, scored", "Card 2: Five, scored",
                                        "Card 3: Five, scored", "Card 4: Three", "Card 5: Two"}));
    EXPECT_EQ(NameOf("Panel1"), "Hand: Ace scored, Five scored, Five scored, Three, Two — pot 20");
    EXPECT_EQ(NameOf("PlayerName"), "Player to move: Ann");
    EXPECT_EQ(NameOf("StatusLbl"), "Scoring status: Starting gate (0)");
    EXPECT_EQ(NameOf("ScoreLbl"), "Current score: 0");
    EXPECT_EQ(NameOf("MinusesCount"), "Minuses: 0 of 3");
    EXPECT_EQ(NameOf("ScoreToAdd"), "Score to add: 20");
    EXPECT_EQ(Spoken(Child<QWidget>(MainFrm, "Card1Held"))->text(QAccessible::Name), "Scored");
    driver.TakeBoxes();
}

TEST_F(AccessibilityTest, TheGridsColumnsAreHeadedByThePlayersWholeNames) {
    StartGame({"Annabel", "Bob"});
    deal.Add({1, 1, 1, 2, 3});
    ClickThrow();
    ClickAdd();
    QAccessibleTableInterface* table =
        Spoken(Child<QWidget>(MainFrm, "ScoreField"))->tableInterface();
    ASSERT_NE(table, nullptr);
    QAccessibleInterface* first = table->cellAt(0, 0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->text(QAccessible::Name), "Annabel, entry 1: 100")
        << "a total is said with its player, whose name the grid cuts short";
    // The table's own header cells, as its children (those Qt keeps for the table).
    const QStringList headers = NamesOfRole(MainFrm, QAccessible::ColumnHeader);
    ASSERT_EQ(headers.size(), 4) << "four columns, one a seat";
    EXPECT_EQ(headers.mid(0, 2), (QStringList{"Annabel", "Bob"})) << "the grid shows \"An\"";
    EXPECT_EQ(headers.mid(2), (QStringList{"Seat 3: no player", "Seat 4: no player"}))
        << "the empty seats' columns are named too, never read as nameless headers";
    EXPECT_EQ(Child<QTableWidget>(MainFrm, "ScoreField")->horizontalHeaderItem(0)->text(), "An");
    driver.TakeBoxes();
}

// Tab onto the scores makes a total current, which a screen reader reads with its player: also
// when the first player has no total yet and only a later column has one.
TEST_F(AccessibilityTest, TabOntoTheScoresReadsATotalWhicheverPlayerHasOne) {
    StartGame({"Ann", "Bob"});
    // Ten cards for two throws: 2, 3, 4, 6, 2 scores nothing and passes the turn to Bob, then 1,
    // 1, 1, 2, 3 gives him 100 to add. That leaves Ann's column empty beside one with an entry.
    deal.Add({2, 3, 4, 6, 2, 1, 1, 1, 2, 3});
    ClickThrow();
    ClickThrow();
    ClickAdd();
    ASSERT_EQ(GridCell(*Child<QTableWidget>(MainFrm, "ScoreField"), 0, 1), "");
    ASSERT_EQ(GridCell(*Child<QTableWidget>(MainFrm, "ScoreField"), 1, 1), "100");
    driver.TakeBoxes();
    QApplication::setActiveWindow(MainFrm);
    ASSERT_TRUE(QTest::qWaitForWindowActive(MainFrm));
    Child<QWidget>(MainFrm, "Panel1")->setFocus();
    heard.Take();
    // Add Points waits for a throw, so Tab passes over it.
    for (int k = 0; k < 3 && QApplication::focusWidget()->objectName() != "ScoreField"; ++k) {
        // At most three presses are made, so a broken Tab order ends in the failed check below
        // instead of an endless loop.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    ASSERT_EQ(QApplication::focusWidget()->objectName(), "ScoreField");
    QStringList focused;
    // The focus events may come a little after the key, so they are collected until two have
    // arrived or 200 ms have passed. The wait's own result is not needed: if an event is missing,
    // comparing the lists fails and shows which.
    static_cast<void>(QTest::qWaitFor(
        [&] {
            for (const HeardEvent& event : heard.Take()) {
                if (event.Part == "ScoreField" && event.Type == QAccessible::Focus) {
                    focused << event.Name;
                }
            }
            return focused.size() > 1;
        },
        200));
    EXPECT_EQ(focused, (QStringList{"Scores", "Bob, entry 1: 100"}))
        << "the table, then Bob's total, though Ann's column is empty";
}

// Plays one game in which each step builds on the last: Ann's pot of 15 is refused, three more
// cards raise it to 115, which is accepted, Bob's throw scores nothing, and Ann wins from a total
// set directly. Changing the cards of one step changes the news expected in later ones.
TEST_F(AccessibilityTest, ThrowsBanksRefusalsZeroThrowsAndAWinAreAnnounced) {
    StartGame({"Ann", "Bob"});
    EXPECT_EQ(News(), QStringList{"Ann's turn: score 0, minuses 0"});

    deal.Add({1, 5, 2, 3, 4});
    ClickThrow();
    EXPECT_EQ(News(), QStringList{"Ann throws: 1, 5, 2, 3, 4 — 15 scored, pot 15"});
    EXPECT_EQ(heard.TakeNames(QStringLiteral("ScoreToAdd")), QStringList{"Score to add: 15"})
        << "the label's number is said with what it counts";
    EXPECT_EQ(heard.TakeNames(QStringLiteral("Card1")), QStringList{"Card 1: Ace, scored"});
    EXPECT_EQ(heard.TakeNames(QStringLiteral("Card5")), QStringList{"Card 5: Four"});
    EXPECT_EQ(Spoken(Child<QWidget>(MainFrm, "ThrowCardsBtn"))->text(QAccessible::Description),
              "Ann throws: 1, 5, 2, 3, 4 — 15 scored, pot 15")
        << "the focused button is read with the news";

    ClickAdd();
    EXPECT_EQ(News(), QStringList{"Ann cannot add the points: 50 more points are needed to pass "
                                  "the starting gate"});

    // The ace and the five of the first throw stay held, so just three cards are prepared; a spare
    // one would be left over for Bob's throw.
    deal.Add({1, 1, 1});
    ClickThrow();
    EXPECT_EQ(News(), QStringList{"Ann throws: 1, 1, 1 — 100 scored, pot 115"})
        << "only the free cards are dealt";
    ClickAdd();
    EXPECT_EQ(News(),
              (QStringList{"Ann adds 115 points: total 115", "Bob's turn: score 0, minuses 0"}));
    // PlayerName has not been taken before in this test, so the list runs from the start of the
    // game and shows that neither the throws nor the refusal repeated Ann's name.
    EXPECT_EQ(heard.TakeNames(QStringLiteral("PlayerName")),
              (QStringList{"Player to move: Ann", "Player to move: Bob"}))
        << "each player to move is named once";

    deal.Add({2, 3, 4, 6, 2});
    ClickThrow();
    EXPECT_EQ(News(), (QStringList{"Bob throws: 2, 3, 4, 6, 2 — nothing scored, the pot is lost, "
                                   "minuses 0 of 3",
                                   "Ann's turn: score 115, minuses 0"}));

    // With a total of 900, the 100 for three aces brings Ann to 1000 and past the final gate
    // without many more turns.
    GiveTotal(1, 900);
    deal.Add({1, 1, 1, 2, 3});
    ClickThrow();
    News();
    ClickAdd();
    EXPECT_EQ(News(), QStringList{"Ann passes the final gate and wins"});
    driver.TakeBoxes();
}

// A screen reader speaks a notification that appears, wherever the focus is, and a second one
// cuts the first short: each throw is said once, as the hand then reads (the cards and the pot),
// and the news of one command is said as one. The hand, which keeps the focus while the keys
// play, reads the same again when the focus comes back to it after a box.
TEST_F(AccessibilityTest, EachMoveIsSaidOnceThroughTheNoticeAndTheHandReadsItAgain) {
    // Counts a notice when it is shown, not when its name changes. Take() empties the record for
    // all parts, so News() would find nothing of a move that this lambda has already read.
    const auto notices = [this] {
        QStringList said;
        for (const HeardEvent& event : heard.Take()) {
            if (event.Part == "SpokenNotice" && event.Type == QAccessible::ObjectShow) {
                said << event.Name;
            }
        }
        return said;
    };
    StartGame({"Ann", "Bob"});
    EXPECT_EQ(notices(), QStringList{"Ann's turn: score 0, minuses 0"});
    // Lets the event loop run between two commands, as it does between a player's key presses.
    // News of one command is joined into one text, and the next command's should not be added to
    // it.
    QTest::qWait(0);

    deal.Add({1, 5, 2, 3, 4});
    ClickThrow();
    EXPECT_EQ(notices(), QStringList{"Hand: Ace scored, Five scored, Two, Three, Four — pot 15"});
    EXPECT_EQ(NameOf("Panel1"), "Hand: Ace scored, Five scored, Two, Three, Four — pot 15");
    deal.Add({1, 1, 1});
    ClickThrow();
    EXPECT_EQ(notices(),
              QStringList{"Hand: Ace scored, Five scored, Ace scored, Ace scored, Ace scored — "
                          "pot 115"});
    EXPECT_EQ(Spoken(Child<QWidget>(MainFrm, "Panel1"))->text(QAccessible::Description),
              "Ann's turn: score 0, minuses 0")
        << "a throw that scored is in the hand's name already";

    ClickAdd();
    // One command gives two notices here. The second repeats the first and adds Bob's turn, so a
    // reader that cuts the first short still says all of it.
    EXPECT_EQ(notices(), (QStringList{"Ann adds 115 points: total 115",
                                      "Ann adds 115 points: total 115. Bob's turn: score 0, "
                                      "minuses 0"}));
    EXPECT_EQ(Spoken(Child<QWidget>(MainFrm, "Panel1"))->text(QAccessible::Description),
              "Ann adds 115 points: total 115. Bob's turn: score 0, minuses 0");
    QTest::qWait(0);
    deal.Add({2, 3, 4, 6, 2});
    ClickThrow();
    EXPECT_EQ(Spoken(Child<QWidget>(MainFrm, "Panel1"))->text(QAccessible::Description),
              "Ann's turn: score 115, minuses 0")
        << "a later command's news starts afresh";
    EXPECT_EQ(driver.TakeBoxes(), (Boxes{Turn("Ann"), Turn("Bob"), ZeroThrow, Turn("Ann")}));
}

TEST_F(AccessibilityTest, TheComputersMovesAreAnnouncedTheSameWay) {
    // Banks as soon as the gates take the pot, so the computer's turn can be foreseen.
    MainFrm->ComputerTurns().SetChooser([](const TTurnFlow&) { return true; });
    MainFrm->ComputerTurns().SetPace({1, 0});
    // The handler has to be set before New1 is triggered, because it fills in and confirms the
    // dialog which that opens. Index 1 of PlayedBy2 gives Bob's seat to the computer.
    driver.OnNewGameDialog([](QWidget& dialog) {
        ClickNumOfPlayers(dialog, 0);
        Child<QLineEdit>(&dialog, "Name1")->setText(QStringLiteral("Ann"));
        Child<QLineEdit>(&dialog, "Name2")->setText(QStringLiteral("Bob"));
        Child<QComboBox>(&dialog, "PlayedBy2")->setCurrentIndex(1);
        QTest::mouseClick(Child<QPushButton>(&dialog, "Button1"), Qt::LeftButton);
    });
    Child<QAction>(MainFrm, "New1")->trigger();
    News();
    // The computer's throw uses the same prepared cards, so its five must be there before Ann's
    // click: her throw scores nothing, the turn passes on, and the computer plays without further
    // input.
    deal.Add({2, 3, 4, 6, 2, 1, 1, 1, 2, 3});
    ClickThrow();
    // The computer moves while the event loop runs. Waiting until it is Ann's turn again and no
    // move is planned ensures that Bob's throw and bank are both over before the news is read.
    ASSERT_TRUE(
        QTest::qWaitFor([] { return GetCurPlayer() == 1 && !MainFrm->ComputerTurns().Planned(); }));
    EXPECT_EQ(News(),
              (QStringList{"Ann throws: 2, 3, 4, 6, 2 — nothing scored, the pot is lost, "
                           "minuses 0 of 3",
                           "Bob's turn: score 0, minuses 0",
                           "Bob throws: 1, 1, 1, 2, 3 — 100 scored, pot 100",
                           "Bob adds 100 points: total 100", "Ann's turn: score 0, minuses 0"}));
    driver.TakeBoxes();
}

TEST_F(AccessibilityTest, EveryPartOfEveryDialogIsNamedAndEachFieldByItsLabel) {
    StartGame({"Ann", "Bob"});
    deal.Add({1, 1, 1, 2, 3});
    ClickThrow();
    ClickAdd();
    for (QWidget* dialog : std::initializer_list<QWidget*>{StartGameFrm, OptionsFrm, BackSelectFrm,
                                                           CardSelectFrm, CardSFrm, Form2}) {
        dialog->show();
        EXPECT_EQ(UnnamedParts(dialog), QStringList()) << dialog->objectName().toStdString();
        dialog->hide();
    }
    EXPECT_EQ(Spoken(Child<QWidget>(StartGameFrm, "Name3"))->text(QAccessible::Name),
              "Player 3 Name :");
    EXPECT_EQ(Spoken(Child<QWidget>(OptionsFrm, "ScoreBackBtn"))->text(QAccessible::Name),
              "Score Background: Choose...");
    EXPECT_EQ(Spoken(Child<QWidget>(OptionsFrm, "StdScoreBack"))->text(QAccessible::Name),
              "Score Background: Standard");
    EXPECT_EQ(Spoken(Child<QWidget>(CardSelectFrm, "Button5"))->text(QAccessible::Name),
              "Choose the picture for Five");
    // A combo box has its current choice as its name here, so the label's text is expected in the
    // description instead.
    EXPECT_EQ(Spoken(Child<QWidget>(StartGameFrm, "PlayedBy2"))->text(QAccessible::Name), "Person");
    EXPECT_EQ(Spoken(Child<QWidget>(StartGameFrm, "PlayedBy2"))->text(QAccessible::Description),
              "Player 2 played by");

    // Starts with a text that the check below does not expect: if the hint box never opened, the
    // list would keep it and the test would fail, where an empty list would pass unnoticed.
    QStringList unnamedInHint{"not shown"};
    driver.OnStandardBox([&unnamedInHint](QMessageBox& box) {
        unnamedInHint = UnnamedParts(&box);
        box.accept();
    });
    Child<QAction>(MainFrm, "Hint1")->trigger();
    EXPECT_EQ(unnamedInHint, QStringList()) << "the hint box";

    Child<QAction>(MainFrm, "Statistics1")->trigger();
    QWidget* stats = TopLevelWindow("StatsFrm");
    ASSERT_NE(stats, nullptr);
    EXPECT_EQ(UnnamedParts(stats), QStringList());
    EXPECT_EQ(NamesOfRole(stats, QAccessible::Table),
              (QStringList{"Each player's statistics", "Records"}));
    // The chart is found by its accessible name, because its place holds either the module's view
    // or a label with the problem, and their object names differ (ChartView and ChartProblemLbl).
    QWidget* chart = nullptr;
    for (QWidget* part : stats->findChildren<QWidget*>()) {
        if (part->accessibleName() == "Chart of the totals") {
            chart = part;
        }
    }
    ASSERT_NE(chart, nullptr);
    const QString summary = Spoken(chart)->text(QAccessible::Description);
    EXPECT_TRUE(summary.startsWith("Ann: ") && summary.contains("; Bob: "))
        << summary.toStdString();
    EXPECT_TRUE(summary.contains("to 100")) << summary.toStdString();
    stats->close();
    driver.TakeBoxes();
}

// Without a mouse from New Game to the win, every box answered with Enter: the keys alone play
// it, and the news line follows it.
TEST_F(AccessibilityTest, AWholeGameIsPlayedWithTheKeyboardAloneAndFollowedByItsNews) {
    driver.Pause(true);
    QStringList answered;
    QTimer keys;
    // A modal box runs its own event loop, in which this timer keeps firing, so a box gets its
    // Enter even while the key press that opened it has not returned. The key goes to the box's
    // focused control, or to the box itself when it has none.
    QObject::connect(&keys, &QTimer::timeout, [&answered] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            answered << modal->objectName();
            QWidget* focus = modal->focusWidget();
            QTest::keyClick(focus != nullptr ? focus : modal, Qt::Key_Return);
        }
    });
    keys.start(10);
    // The main window is made active again before each shortcut, since a box may have had the
    // focus in between. A failed ASSERT in here leaves just the lambda; the phase checks after the
    // presses are what stop the test.
    const auto press = [](const char* key) {
        QApplication::setActiveWindow(MainFrm);
        ASSERT_TRUE(QTest::qWaitForWindowActive(MainFrm));
        QTest::keySequence(MainFrm, QKeySequence(QString::fromLatin1(key)));
    };
    press("Ctrl+N");
    ASSERT_EQ(MainFrm->TurnFlow().Phase(), TPhase::TurnBegins);
    // The dialog is accepted with whatever name it offers, so the expected news is built from the
    // name in the game's state.
    const QString first = QString::fromStdString(GameState.PlayerNames[1]);
    GiveTotal(1, 900);
    News();
    deal.Add({1, 1, 1, 2, 3});
    // A button's key presses it a moment later, as a click would show.
    press("Ctrl+T");
    ASSERT_TRUE(QTest::qWaitFor([] { return MainFrm->TurnFlow().Phase() == TPhase::PotPending; }));
    press("Ctrl+P");
    ASSERT_TRUE(QTest::qWaitFor([] { return MainFrm->TurnFlow().Phase() == TPhase::GameWon; }));
    // The timer has to run until the last box is closed; stopped earlier, it could leave a box
    // that nothing answers.
    ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activeModalWidget() == nullptr; }));
    keys.stop();
    EXPECT_EQ(MainFrm->TurnFlow().Phase(), TPhase::GameWon);
    EXPECT_EQ(answered.front(), "StartGameFrm");
    EXPECT_EQ(
        News(),
        (QStringList{QStringLiteral("%1 throws: 1, 1, 1, 2, 3 — 100 scored, pot 100").arg(first),
                     QStringLiteral("%1 passes the final gate and wins").arg(first)}));
}

// Without a mouse in every dialog: Tab reaches each control a player can use.
TEST_F(AccessibilityTest, TabReachesEveryControlOfEveryDialog) {
    driver.Pause(true);
    for (QWidget* dialog : std::initializer_list<QWidget*>{StartGameFrm, OptionsFrm, BackSelectFrm,
                                                           CardSelectFrm, CardSFrm}) {
        dialog->show();
        QApplication::setActiveWindow(dialog);
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
        QStringList usable;
        for (QWidget* control : dialog->findChildren<QWidget*>()) {
            // Of a group of radio buttons Tab reaches the checked one; the arrows choose.
            const auto* radio = qobject_cast<QRadioButton*>(control);
            if (radio != nullptr && radio->autoExclusive() && !radio->isChecked()) {
                continue;
            }
            // A widget with a focus proxy passes the focus on to another, so it would never be
            // found as the focus widget itself.
            if (control->isVisibleTo(dialog) && control->isEnabled() &&
                (control->focusPolicy() & Qt::TabFocus) != 0 && control->focusProxy() == nullptr) {
                usable << control->objectName();
            }
        }
        QStringList reached;
        // Two presses for each usable control allow more than a full round from whichever control
        // has the focus first: six controls give up to twelve presses. The limit also ends the
        // loop if Tab gets stuck.
        for (qsizetype k = 0; k < usable.size() * 2 && QApplication::focusWidget() != nullptr;
             ++k) {
            const QString name = QApplication::focusWidget()->objectName();
            if (!reached.contains(name)) {
                reached << name;
            }
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        // Sorting leaves the Tab order itself out of the comparison. `reached` holds each name
        // once while `usable` keeps repeats, so the usable controls of a dialog need distinct
        // object names for the lists to match.
        usable.sort();
        reached.sort();
        EXPECT_EQ(reached, usable) << dialog->objectName().toStdString();
        dialog->hide();
    }
}
