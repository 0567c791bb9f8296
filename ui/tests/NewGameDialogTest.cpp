// The new-game dialog: what it keeps between games, and the names it hands to the game.
#include "MainWindowFixture.h"

#include "Mainwin.h"
#include "ScoreGrid.h"
#include "StartWin.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>

using NewGameDialogTest = MainWindowTest;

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
    EXPECT_EQ(GameState.PlayerNames[4], "Dee") << "a disabled field's text is handed over too";
}

TEST_F(NewGameDialogTest, LongNameIsCutAndTheHeaderShowsInitials) {
    StartGame({"Alexandra", "Bo", "Z"});
    EXPECT_EQ(driver.TakeBoxes(), Boxes{Turn("Alexandr")});
    EXPECT_EQ(Child<QLabel>(MainFrm, "PlayerName")->text(), "Alexandr");
    const QTableWidget& grid = *Child<QTableWidget>(MainFrm, "ScoreField");
    EXPECT_EQ((QStringList{GridCell(grid, 0, 0), GridCell(grid, 1, 0), GridCell(grid, 2, 0)}),
              (QStringList{"Al", "Bo", "Z"}));
}

TEST_F(NewGameDialogTest, NameWithAccentsAndEmojiIsCutBetweenCharacters) {
    const QString name = QString::fromUtf8("Zoë😀Ωmega!!");
    StartGame({name, QString::fromUtf8("😀😀😀")});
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
    StartGame({"A" + marked + marked + "Zo", "Bo"});
    const QString cut = "A" + marked; // 202 bytes; the second marked letter would make 403
    EXPECT_EQ(driver.TakeBoxes(), Boxes{Turn(cut)});
    EXPECT_EQ(GameState.PlayerNames[1], cut.toStdString());
}

struct CutCase {
    const char* given;
    const char* kept;
    const char* name;
};

class PackNamesTest : public ::testing::TestWithParam<CutCase> {};

TEST_P(PackNamesTest, KeepsAtMostEightWholeCharacters) {
    const QString given = QString::fromUtf8(GetParam().given);
    const TPlayerNames names = PackNames(given, QString(), " ", given);
    EXPECT_EQ(names[1], GetParam().kept);
    EXPECT_EQ(names[2], "");
    EXPECT_EQ(names[3], " ");
    EXPECT_EQ(names[4], GetParam().kept);
}

INSTANTIATE_TEST_SUITE_P(
    Names, PackNamesTest,
    ::testing::Values(CutCase{"Alexandra", "Alexandr", "NineLetters"}, CutCase{"Bo", "Bo", "Short"},
                      CutCase{"TwelveLetter", "TwelveLe", "TwelveLetters"},
                      CutCase{"Ann Ann ", "Ann Ann ", "TrailingSpace"},
                      CutCase{"Émilie-Åsa", "Émilie-Å", "Accents"},
                      CutCase{"😀😀😀😀😀😀😀😀😀", "😀😀😀😀😀😀😀😀", "Emoji"},
                      CutCase{"abcdefg😀x", "abcdefg😀", "EmojiAtTheCut"},
                      CutCase{"e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301",
                              "e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301",
                              "CombiningMarks"}),
    [](const auto& info) { return std::string(info.param.name); });
