// The new-game dialog: what it keeps between games, and the names it hands to the game.
#include "ui/tests/MainWindowFixture.h"

#include "ui/app/AppForms.h"
#include "ui/dialogs/StartWin.h"
#include "ui/mainwindow/Mainwin.h"
#include "ui/widgets/ScoreGrid.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>

using NewGameDialogTest = MainWindowTest;

namespace {

// What the dialog shows: the number of players, then each seat's name, Played by and whether
// its fields are on.
QStringList Shown(QWidget& dialog) {
    // The number of players comes first, so seat k stands at index k. With two players chosen,
    // seat 3 reads "Player 3 | Person | off". The suffix depends on the name field alone; whether
    // the Played by box is enabled is not looked at.
    QStringList shown;
    const char* counts[] = {"TwoPlayers", "ThreePlayers", "FourPlayers"};
    for (const char* count : counts) {
        if (Child<QRadioButton>(&dialog, count)->isChecked()) {
            shown << QString::fromLatin1(count);
        }
    }
    const char* names[] = {"Name1", "Name2", "Name3", "Name4"};
    const char* seats[] = {"PlayedBy1", "PlayedBy2", "PlayedBy3", "PlayedBy4"};
    for (int k = 0; k < 4; ++k) {
        QLineEdit* name = Child<QLineEdit>(&dialog, names[k]);
        shown << name->text() + " | " + Child<QComboBox>(&dialog, seats[k])->currentText() +
                     (name->isEnabled() ? "" : " | off");
    }
    return shown;
}

const QStringList Designed{"TwoPlayers", "Player 1 | Person", "Player 2 | Person",
                           "Player 3 | Person | off", "Player 4 | Person | off"};

// The dialog as the next New Game shows it, left with Cancel.
QStringList ShownNext(ModalDriver& driver) {
    // The action may write to this local by reference because trigger() returns only once the
    // modal dialog has closed. If no dialog opened, the list would come back empty and the action
    // would stay queued for the next one.
    QStringList shown;
    driver.OnNewGameDialog([&shown](QWidget& dialog) {
        shown = Shown(dialog);
        Click(&dialog, "Button2");
    });
    Child<QAction>(MainFrm, "New1")->trigger();
    return shown;
}

} // namespace

using NewGameChoicesTest = MainWindowInFolderTest;

TEST_F(NewGameChoicesTest, TheLastPlayersAreOfferedAgainAfterARestart) {
    EXPECT_EQ(ShownNext(driver), Designed) << "a first start shows the dialog as designed";
    driver.OnNewGameDialog([](QWidget& dialog) { Click(&dialog, "Button1"); });
    Child<QAction>(MainFrm, "New1")->trigger();
    EXPECT_EQ(driver.TakeBoxes(), Boxes{Turn("Player 1")});
    EXPECT_FALSE(SettingsText().contains("[NewGame]"))
        << "the designed names and seats: nothing to keep";

    driver.OnNewGameDialog([](QWidget& dialog) {
        ClickNumOfPlayers(dialog, 1);
        Child<QLineEdit>(&dialog, "Name1")->setText(" Ann ");
        Child<QLineEdit>(&dialog, "Name2")->setText("Bob=\"B\"");
        Child<QLineEdit>(&dialog, "Name3")->setText("Zoë");
        Child<QComboBox>(&dialog, "PlayedBy2")->setCurrentIndex(2);
        Click(&dialog, "Button1");
    });
    Child<QAction>(MainFrm, "New1")->trigger();
    EXPECT_EQ(driver.TakeBoxes(), Boxes{Turn(" Ann ")});
    // The stored name stands in quotes, which keep its leading and trailing blank.
    EXPECT_TRUE(SettingsText().contains("[NewGame]\r\nPlayers=3\r\nName1=\" Ann \"\r\n"))
        << SettingsText().toStdString();

    // The new forms start without the old dialog's contents, so what is shown next has to come
    // from the settings file.
    DestroyForms();
    StartApplication();
    const QStringList kept{"ThreePlayers", " Ann  | Person", "Bob=\"B\" | Computer (Good)",
                           "Zoë | Person", "Player 4 | Person | off"};
    EXPECT_EQ(ShownNext(driver), kept) << "kept across the restart, blanks and quotes too";
}

TEST_F(NewGameChoicesTest, AFileWithoutTheSectionOrWithNonsenseInItShowsTheDesign) {
    {
        // The inner block destroys the QFile, which flushes and closes it before the program
        // starts again and reads it.
        QFile file(QStringLiteral("QEM.INI"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // Nine is no possible number of players and Wizard is no entry of the Played by list, so
        // both fall back to the design: two players and Person. The unclosed quote is not
        // rejected; it is kept as the first character of the name.
        file.write("[NewGame]\r\nPlayers=9\r\nPlayedBy1=Wizard\r\nName2=\"Bo\r\n");
    }
    DestroyForms();
    StartApplication();
    QStringList expected = Designed;
    expected[2] = "\"Bo | Person";
    EXPECT_EQ(ShownNext(driver), expected) << "what cannot be read keeps its designed value";
}

TEST_F(NewGameDialogTest, CancelDropsWhatWasEditedSinceTheDialogOpened) {
    driver.OnNewGameDialog([](QWidget& dialog) {
        ClickNumOfPlayers(dialog, 2);
        Child<QLineEdit>(&dialog, "Name1")->setText("Ann");
        Child<QLineEdit>(&dialog, "Name4")->setText("Dee");
        Child<QComboBox>(&dialog, "PlayedBy2")->setCurrentIndex(1);
        Click(&dialog, "Button2");
    });
    Child<QAction>(MainFrm, "New1")->trigger();
    EXPECT_TRUE(StartGameFrm->Cancelled);
    EXPECT_EQ(ShownNext(driver), Designed);

    StartGame({"Ann", "Bob", "Cy"});
    EXPECT_EQ(driver.TakeBoxes(), Boxes{Turn("Ann")});
    driver.OnNewGameDialog([](QWidget& dialog) {
        Child<QLineEdit>(&dialog, "Name2")->setText("Rob");
        // The key goes to the edit field, so the dialog closes only if the field passes Escape on.
        QTest::keyClick(Child<QLineEdit>(&dialog, "Name2"), Qt::Key_Escape);
    });
    Child<QAction>(MainFrm, "New1")->trigger();
    EXPECT_EQ(ShownNext(driver), (QStringList{"ThreePlayers", "Ann | Person", "Bob | Person",
                                              "Cy | Person", "Player 4 | Person | off"}))
        << "Escape drops the edits as Cancel does; OK kept the game's players";
}

TEST_F(NewGameDialogTest, TabGoesThroughEachSeatsNameThenItsPlayedByThenTheRules) {
    QStringList order;
    driver.OnNewGameDialog([&order](QWidget& dialog) {
        // All four seats must be on, since Tab skips disabled fields.
        ClickNumOfPlayers(dialog, 2);
        Child<QLineEdit>(&dialog, "Name1")->setFocus();
        // Each turn notes the focused widget and then presses Tab, so ten turns cover four seats
        // with two fields each, the rules box and OK. The null check ends the loop if the focus is
        // lost.
        for (int k = 0; k < 10 && dialog.focusWidget() != nullptr; ++k) {
            order << dialog.focusWidget()->objectName();
            QTest::keyClick(dialog.focusWidget(), Qt::Key_Tab);
        }
        Click(&dialog, "Button2");
    });
    Child<QAction>(MainFrm, "New1")->trigger();
    EXPECT_EQ(order, (QStringList{"Name1", "PlayedBy1", "Name2", "PlayedBy2", "Name3", "PlayedBy3",
                                  "Name4", "PlayedBy4", "RulesChoice", "Button1"}));
}

TEST_F(NewGameDialogTest, EveryOpeningStartsOnOkWhereverTheFocusWasLeft) {
    QStringList focused;
    driver.OnNewGameDialog([&focused](QWidget& dialog) {
        focused << dialog.focusWidget()->objectName();
        // Moves the focus off OK, so a dialog that merely kept its focus would not start on OK
        // next time.
        Child<QComboBox>(&dialog, "PlayedBy1")->setFocus();
        Click(&dialog, "Button2");
    });
    Child<QAction>(MainFrm, "New1")->trigger();
    QString seat;
    driver.OnNewGameDialog([&focused, &seat](QWidget& dialog) {
        focused << dialog.focusWidget()->objectName();
        // A key pressed at once goes to OK, not to the seat left focused last time.
        QTest::keyClick(dialog.focusWidget(), Qt::Key_Down);
        // Down moves a focused combo box to its next entry, so an unchanged "Person" shows that
        // the key did not reach this one.
        seat = Child<QComboBox>(&dialog, "PlayedBy1")->currentText();
        Click(&dialog, "Button2");
    });
    Child<QAction>(MainFrm, "New1")->trigger();
    EXPECT_EQ(focused, (QStringList{"Button1", "Button1"}));
    EXPECT_EQ(seat, "Person");
}

TEST_F(NewGameDialogTest, KeepsPlayersNamesFieldsAndCancelledBetweenShowings) {
    StartGame({"Ann", "Bob", "Cy"});
    EXPECT_EQ(driver.TakeBoxes(), Boxes{Turn("Ann")});
    EXPECT_FALSE(StartGameFrm->Cancelled);

    driver.OnNewGameDialog([](QWidget& dialog) {
        EXPECT_TRUE(Child<QRadioButton>(&dialog, "ThreePlayers")->isChecked());
        EXPECT_EQ(Child<QLineEdit>(&dialog, "Name1")->text(), "Ann");
        EXPECT_EQ(Child<QLineEdit>(&dialog, "Name2")->text(), "Bob");
        EXPECT_EQ(Child<QLineEdit>(&dialog, "Name3")->text(), "Cy");
        EXPECT_TRUE(Child<QLineEdit>(&dialog, "Name3")->isEnabled());
        EXPECT_FALSE(Child<QLineEdit>(&dialog, "Name4")->isEnabled());
        QTest::mouseClick(Child<QPushButton>(&dialog, "Button2"), Qt::LeftButton);
    });
    Child<QAction>(MainFrm, "New1")->trigger();
    EXPECT_TRUE(StartGameFrm->Cancelled);
    EXPECT_TRUE(driver.TakeBoxes().empty());

    StartGame({"Ann", "Bob", "Cy"});
    EXPECT_FALSE(StartGameFrm->Cancelled);
    EXPECT_EQ(driver.TakeBoxes(), Boxes{Turn("Ann")});
}

TEST_F(NewGameDialogTest, FieldsFollowTheNumberOfPlayersAndKeepTheirTexts) {
    driver.OnNewGameDialog([](QWidget& dialog) {
        EXPECT_FALSE(Child<QLineEdit>(&dialog, "Name3")->isEnabled());
        ClickNumOfPlayers(dialog, 2);
        EXPECT_TRUE(Child<QLineEdit>(&dialog, "Name3")->isEnabled());
        EXPECT_TRUE(Child<QLineEdit>(&dialog, "Name4")->isEnabled());
        Child<QLineEdit>(&dialog, "Name4")->setText("Dee");
        // Back to two players: seats 3 and 4 go off but keep their texts, both the untouched
        // default and the name typed a moment ago.
        ClickNumOfPlayers(dialog, 0);
        EXPECT_FALSE(Child<QLineEdit>(&dialog, "Name3")->isEnabled());
        EXPECT_FALSE(Child<QLineEdit>(&dialog, "Name4")->isEnabled());
        EXPECT_EQ(Child<QLineEdit>(&dialog, "Name3")->text(), "Player 3");
        EXPECT_EQ(Child<QLineEdit>(&dialog, "Name4")->text(), "Dee");
        QTest::mouseClick(Child<QPushButton>(&dialog, "Button1"), Qt::LeftButton);
    });
    Child<QAction>(MainFrm, "New1")->trigger();
    EXPECT_EQ(driver.TakeBoxes(), Boxes{Turn("Player 1")});
    EXPECT_EQ(GameState.NumPlayers, 2);
    // PlayerNames is indexed by seat from 1, so 4 is the last seat.
    EXPECT_EQ(GameState.PlayerNames[4], "Dee") << "a disabled field's text is handed over too";
}

TEST_F(NewGameDialogTest, LongNameIsCutAndTheHeaderShowsInitials) {
    StartGame({"Alexandra", "Bo", "Z"});
    EXPECT_EQ(driver.TakeBoxes(), Boxes{Turn("Alexandr")});
    EXPECT_EQ(Child<QLabel>(MainFrm, "PlayerName")->text(), "Alexandr");
    const QTableWidget& grid = *Child<QTableWidget>(MainFrm, "ScoreField");
    // The first index picks the player. The header keeps two characters of a name, or the whole of
    // a shorter one.
    EXPECT_EQ((QStringList{GridCell(grid, 0, 0), GridCell(grid, 1, 0), GridCell(grid, 2, 0)}),
              (QStringList{"Al", "Bo", "Z"}));
}

TEST_F(NewGameDialogTest, NameWithAccentsAndEmojiIsCutBetweenCharacters) {
    const QString name = QString::fromUtf8("Zoë😀Ωmega!!");
    StartGame({name, QString::fromUtf8("😀😀😀")});
    // The eight characters kept are Z, o, ë, 😀, Ω, m, e and g. The emoji takes two QChar units, so
    // a cut after eight units would stop one letter earlier, at "Zoë😀Ωme".
    const QString cut = QString::fromUtf8("Zoë😀Ωmeg");
    EXPECT_EQ(driver.TakeBoxes(), Boxes{Turn(cut)});
    EXPECT_EQ(GameState.PlayerNames[1], cut.toStdString());
    EXPECT_EQ(GridCell(*Child<QTableWidget>(MainFrm, "ScoreField"), 1, 0), QString::fromUtf8("😀😀"));
}

// A letter with a hundred marks on it is one character, but no name to show in every label: a
// name is kept to 256 bytes as well, cut between characters.
TEST_F(NewGameDialogTest, NameOfManyMarksIsCutInBytes) {
    QString marked = QStringLiteral("e");
    for (int k = 0; k < 100; ++k) {
        marked += QChar(0x0301); // two bytes each
    }
    // These are only five characters (A, two marked letters, Z and o), so the limit of eight does
    // not apply and the byte limit does the cutting. One marked letter takes 1 + 100 * 2 = 201
    // bytes.
    StartGame({"A" + marked + marked + "Zo", "Bo"});
    const QString cut = "A" + marked; // 202 bytes; the second marked letter would make 403
    // The "Zo" behind the letter that did not fit is dropped too, although two more bytes would
    // fit: the name ends at the cut.
    EXPECT_EQ(driver.TakeBoxes(), Boxes{Turn(cut)});
    EXPECT_EQ(GameState.PlayerNames[1], cut.toStdString());
}

// One row of the table below. The last field becomes part of the test's name, so it must be unique
// and hold only letters, digits or underscores.
struct CutCase {
    const char* given;
    const char* kept;
    const char* name;
};

class PackNamesTest : public ::testing::TestWithParam<CutCase> {};

TEST_P(PackNamesTest, KeepsAtMostEightWholeCharacters) {
    const QString given = QString::fromUtf8(GetParam().given);
    // The arguments fill seats 1 to 4. The first and last get the same text and must be cut alike,
    // while an empty name stays empty and a single blank is not trimmed.
    const TPlayerNames names = PackNames(given, QString(), " ", given);
    EXPECT_EQ(names[1], GetParam().kept);
    EXPECT_EQ(names[2], "");
    EXPECT_EQ(names[3], " ");
    EXPECT_EQ(names[4], GetParam().kept);
}

// Each control character turns into one blank, so the length stays the same: E, s, ESC, c, BEL, D,
// DEL and TAB become eight characters, the last two blank. That literal is split after \x1b
// because the c would otherwise be read as a further hex digit. In "abcdefg😀x" the emoji is the
// eighth character and is kept whole. Nine letters e, each with its own accent, leave eight with
// theirs.
INSTANTIATE_TEST_SUITE_P(
    Names, PackNamesTest,
    ::testing::Values(CutCase{"Alexandra", "Alexandr", "NineLetters"}, CutCase{"Bo", "Bo", "Short"},
                      CutCase{"TwelveLetter", "TwelveLe", "TwelveLetters"},
                      CutCase{"Ann Ann ", "Ann Ann ", "TrailingSpace"},
                      CutCase{"Es\x1b"
                              "c\aD\x7f\t",
                              "Es c D  ", "ControlsBlanked"},
                      CutCase{"C\u0085D\nE\rF", "C D E F", "LineBreaksBlanked"},
                      CutCase{"Émilie-Åsa", "Émilie-Å", "Accents"},
                      CutCase{"😀😀😀😀😀😀😀😀😀", "😀😀😀😀😀😀😀😀", "Emoji"},
                      CutCase{"abcdefg😀x", "abcdefg😀", "EmojiAtTheCut"},
                      CutCase{"e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301",
                              "e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301",
                              "CombiningMarks"}),
    [](const auto& info) { return std::string(info.param.name); });
