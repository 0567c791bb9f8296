// The windows read beside the game, Statistics and the move log: where they open, that they are
// windows of their own (never kept above the game), that the game's keys work in them, and what
// the move log tells.
#include "ui/tests/MainWindowFixture.h"

#include "session/ComputerTurns.h"
#include "ui/app/WindowPlacement.h"
#include "ui/dialogs/StatsWin.h"
#include "ui/mainwindow/Mainwin.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QTest>
#include <QWindow>

namespace {

struct PlaceCase {
    const char* Name;
    QRect Screen;
    QRect Game;
    QRect Expected;
};

// The cards of a game window (866 x 493 with its frame) near its top left, as the program has
// them.
QRect CardsOf(const QRect& game) {
    return {game.topLeft() + QPoint(26, 64), QSize(521, 177)};
}
constexpr QSize Wanted(984, 704);
constexpr QSize Least(484, 404);

class PlaceBesideTest : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(PlaceBesideTest, BesideTheGameElseClearOfTheCards) {
    const PlaceCase& c = GetParam();
    const QRect placed = PlaceBeside(c.Screen, c.Game, CardsOf(c.Game), Wanted, Least);
    EXPECT_EQ(placed, c.Expected);
    EXPECT_TRUE(c.Screen.contains(placed)) << "on the screen";
    EXPECT_FALSE(placed.intersects(CardsOf(c.Game))) << "the cards stay in sight";
}

INSTANTIATE_TEST_SUITE_P(
    Screens, PlaceBesideTest,
    ::testing::Values(
        // Room on the right for the whole window: there, level with the game.
        PlaceCase{"WideScreenRoomOnTheRight",
                  {0, 0, 1920, 1080},
                  {40, 30, 866, 493},
                  {906, 30, 984, 704}},
        // The game on the right: the window goes left of it.
        PlaceCase{"WideScreenGameOnTheRight",
                  {0, 0, 1920, 1080},
                  {1000, 200, 866, 493},
                  {16, 200, 984, 704}},
        // Some room either side: the larger, as wide as it is and at least the least.
        PlaceCase{"RoomForLessThanTheWholeWindow",
                  {0, 0, 1680, 1050},
                  {20, 100, 866, 493},
                  {886, 100, 794, 704}},
        // No side of the game has room: over the game, right of the cards.
        PlaceCase{"LaptopScreen", {0, 0, 1366, 768}, {250, 120, 866, 493}, {797, 64, 569, 704}},
        // A small screen: below the cards.
        PlaceCase{"SmallScreen", {0, 0, 800, 800}, {0, 0, 866, 493}, {0, 241, 800, 559}}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(PlaceBesideTinyScreenTest, TheWindowKeepsItsLeastSizeOnTheScreen) {
    const QRect screen(0, 0, 640, 480);
    const QRect placed =
        PlaceBeside(screen, {0, 0, 866, 493}, CardsOf({0, 0, 866, 493}), Wanted, Least);
    EXPECT_GE(placed.width(), Least.width());
    EXPECT_GE(placed.height(), Least.height());
    EXPECT_TRUE(screen.contains(placed));
}

class BesideWindowsTest : public MainWindowTest {
protected:
    // A window of its own, not a child of the main window.
    template <class T> static T* TopLevel(const char* name) {
        return qobject_cast<T*>(TopLevelWindow(name));
    }

    static void Press(QWidget& window, const char* key) {
        QApplication::setActiveWindow(&window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        QTest::keySequence(&window, QKeySequence(QString::fromLatin1(key)));
    }

    static QRect CardsOnScreen() {
        const QWidget& cards = *Child<QWidget>(MainFrm, "Panel1");
        return {cards.mapToGlobal(QPoint(0, 0)), cards.size()};
    }

    // New Game with Ann and Bob, Bob played by the computer (Good), which banks at once.
    void StartAgainstComputer() {
        MainFrm->ComputerTurns().SetChooser([](const TTurnFlow&) { return true; });
        MainFrm->ComputerTurns().SetPace({1, 60000});
        driver.OnNewGameDialog([](QWidget& dialog) {
            ClickNumOfPlayers(dialog, 0);
            Child<QLineEdit>(&dialog, "Name1")->setText(QStringLiteral("Ann"));
            Child<QLineEdit>(&dialog, "Name2")->setText(QStringLiteral("Bob"));
            Child<QComboBox>(&dialog, "PlayedBy2")->setCurrentIndex(2);
            Click(&dialog, "Button1");
        });
        Child<QAction>(MainFrm, "New1")->trigger();
    }

    static QStringList Moves(QWidget& window) {
        QStringList moves;
        const QListWidget& list = *Child<QListWidget>(&window, "MovesList");
        for (int row = 0; row < list.count(); ++row) {
            moves << list.item(row)->text();
        }
        return moves;
    }
};

} // namespace

TEST_F(BesideWindowsTest, StatisticsIsAWindowOfItsOwnThatLeavesTheCardsInSight) {
    Press(*MainFrm, "F9");
    auto* stats = TopLevel<TStatsFrm>("StatsFrm");
    ASSERT_NE(stats, nullptr) << "not a child of the main window, so never kept above it";
    ASSERT_TRUE(stats->isVisible());
    EXPECT_EQ(stats->windowHandle()->transientParent(), nullptr);
    const QRect screen = MainFrm->screen()->availableGeometry();
    EXPECT_TRUE(screen.contains(stats->frameGeometry()));
    // The test screen has no room beside the main window.
    EXPECT_FALSE(stats->frameGeometry().intersects(CardsOnScreen()));

    QTest::mouseClick(Child<QPushButton>(stats, "CloseBtn"), Qt::LeftButton);
    stats->move(stats->pos() + QPoint(0, 10));
    const QPoint left = stats->pos();
    Press(*MainFrm, "F9");
    EXPECT_EQ(stats->pos(), left) << "it opens again where it was left";
}

TEST_F(BesideWindowsTest, TheGamesKeysWorkInTheStatisticsWindow) {
    StartGame({"Ann", "Bob"});
    EXPECT_EQ(driver.TakeBoxes(), Boxes{Turn("Ann")});
    Press(*MainFrm, "F9");
    auto* stats = TopLevel<TStatsFrm>("StatsFrm");
    ASSERT_NE(stats, nullptr);

    deal.Add({1, 1, 1, 2, 3});
    Press(*stats, "Ctrl+T");
    EXPECT_EQ(Child<QLabel>(MainFrm, "ScoreToAdd")->text(), "100");
    Press(*stats, "Ctrl+P");
    EXPECT_EQ(driver.TakeBoxes(), Boxes{Turn("Bob")});
    EXPECT_EQ(GetScore(1), 100);
    EXPECT_EQ(Child<QTableWidget>(stats, "PlayersTable")->item(6, 0)->text(), "100")
        << "the window follows the game played from it";

    bool newGameShown = false;
    driver.OnNewGameDialog([&newGameShown](QWidget& dialog) {
        newGameShown = true;
        Click(&dialog, "Button2");
    });
    Press(*stats, "Ctrl+N");
    EXPECT_TRUE(newGameShown);
    Press(*stats, "Ctrl+P");
    EXPECT_EQ(GetCurPlayer(), 2) << "a key whose button is off does nothing";
}

TEST_F(BesideWindowsTest, ClosingTheGameClosesTheWindowsBesideIt) {
    Press(*MainFrm, "F9");
    auto* stats = TopLevel<TStatsFrm>("StatsFrm");
    ASSERT_NE(stats, nullptr);
    EXPECT_FALSE(stats->testAttribute(Qt::WA_QuitOnClose)) << "the game's window ends the program";
    MainFrm->close();
    EXPECT_FALSE(stats->isVisible());
}

TEST_F(BesideWindowsTest, AGameOfPeopleOffersNoMoveLog) {
    QAction& item = *Child<QAction>(MainFrm, "MoveLog1");
    EXPECT_FALSE(item.isVisible()) << "the Help menu as designed";
    StartGame({"Ann", "Bob"});
    EXPECT_EQ(driver.TakeBoxes(), Boxes{Turn("Ann")});
    EXPECT_FALSE(item.isVisible());
    Press(*MainFrm, "Ctrl+L");
    EXPECT_EQ(TopLevel<QWidget>("MoveLogFrm"), nullptr);
}

TEST_F(BesideWindowsTest, TheMoveLogTellsTheComputersMovesAndFollowsTheGame) {
    StartAgainstComputer();
    EXPECT_EQ(driver.TakeBoxes(), Boxes{Turn("Ann")});
    EXPECT_TRUE(Child<QAction>(MainFrm, "MoveLog1")->isVisible());
    EXPECT_EQ(Child<QAction>(MainFrm, "MoveLog1")->shortcut(),
              QKeySequence(QStringLiteral("Ctrl+L")));
    deal.Add({2, 3, 4, 6, 2});       // Ann: nothing
    deal.Add({1, 1, 1, 2, 3, 5, 2}); // Bob: 100, then a Five more: 105, banked
    MainFrm->ComputerTurns().SetChooser([](const TTurnFlow& flow) { return flow.Pot() >= 105; });
    ClickThrow();
    ASSERT_TRUE(QTest::qWaitFor([] {
        return GetCurPlayer() == 1 && !MainFrm->ComputerTurns().Planned() &&
               !MainFrm->ComputerTurns().Moving();
    }));
    driver.TakeBoxes();

    Press(*MainFrm, "Ctrl+L");
    auto* log = TopLevel<QWidget>("MoveLogFrm");
    ASSERT_NE(log, nullptr);
    ASSERT_TRUE(log->isVisible());
    EXPECT_EQ(log->windowTitle(), "Move Log");
    EXPECT_EQ(log->windowHandle()->transientParent(), nullptr);
    EXPECT_EQ(Moves(*log), (QStringList{"Turn 1: Ann", "Ann throws 2 3 4 6 2: nothing",
                                        "Turn 2: Bob", "Bob throws 1 1 1 2 3: 100, pot 100",
                                        "Bob throws 5 2: 5, pot 105", "Bob banks 105: 105"}))
        << "each turn under its heading";
    EXPECT_EQ(Child<QLabel>(log, "TotalsLbl")->text(), "Totals: Ann: 0, Bob: 105");
    // The test screen has no room beside the game for the log's own size: it goes over the
    // game, clear of the cards, rather than squeezed into a strip.
    EXPECT_EQ(log->size(), QSize(440, 520));
    EXPECT_FALSE(log->frameGeometry().intersects(CardsOnScreen()));

    deal.Add({5, 2, 3, 4, 6}); // Ann: 5
    Press(*log, "Ctrl+T");
    EXPECT_EQ(Moves(*log).mid(6), (QStringList{"Turn 3: Ann", "Ann throws 5 2 3 4 6: 5, pot 5"}));

    driver.OnNewGameDialog([](QWidget& dialog) {
        Child<QComboBox>(&dialog, "PlayedBy2")->setCurrentIndex(0);
        Click(&dialog, "Button1");
    });
    Child<QAction>(MainFrm, "New1")->trigger();
    EXPECT_EQ(driver.TakeBoxes(), Boxes{Turn("Ann")});
    EXPECT_FALSE(Child<QAction>(MainFrm, "MoveLog1")->isVisible());
    EXPECT_FALSE(log->isVisible()) << "a game of people has no log to show";
}
