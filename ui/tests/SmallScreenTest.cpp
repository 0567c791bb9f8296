// On a laptop's 1280 x 800 screen (an offscreen screen of that size, given by a configuration
// file), the windows read beside the game fit the screen, review included, and no figure of
// their tables is cut.
#include "ui/tests/MainWindowFixture.h"

#include "session/ComputerTurns.h"
#include "ui/mainwindow/Mainwin.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsTextItem>
#include <QGraphicsView>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>

namespace {

// The cells of `table` whose text is wider than their column.
QStringList CutCells(const QTableWidget& table) {
    QStringList cut;
    const QFontMetrics metrics(table.font());
    for (int r = 0; r < table.rowCount(); ++r) {
        for (int c = 0; c < table.columnCount(); ++c) {
            const QTableWidgetItem* item = table.item(r, c);
            // A cell's text has a few pixels of margin on either side.
            if (item != nullptr && !table.isRowHidden(r) &&
                metrics.horizontalAdvance(item->text()) + 6 > table.columnWidth(c)) {
                cut << item->text();
            }
        }
    }
    return cut;
}

// The texts of a chart (axis labels and titles, the legend) cut to "..." for want of room.
QStringList CutChartTexts(const QWidget& chart) {
    QStringList cut;
    const auto* view = qobject_cast<const QGraphicsView*>(&chart);
    if (view == nullptr) {
        return {QStringLiteral("no chart")};
    }
    for (const QGraphicsItem* item : view->scene()->items()) {
        QString text;
        if (const auto* rich = dynamic_cast<const QGraphicsTextItem*>(item)) {
            text = rich->toPlainText();
        } else if (const auto* plain = dynamic_cast<const QGraphicsSimpleTextItem*>(item)) {
            text = plain->text();
        }
        if (item->isVisible() &&
            (text.contains(u'\u2026') || text.contains(QLatin1String("...")))) {
            cut << text;
        }
    }
    return cut;
}

// The review of `stats` keeps its whole height, and scrolls where the window is shorter than it.
void ExpectReviewWholeOrScrolled(const QWidget& stats) {
    const QWidget* review = Child<QWidget>(&stats, "ReviewBox");
    const auto* scroll = Child<QScrollArea>(&stats, "ReviewScroll");
    EXPECT_GE(review->height(), review->minimumSizeHint().height());
    EXPECT_EQ(scroll->verticalScrollBar()->isVisible(),
              review->height() > scroll->viewport()->height());
}

} // namespace

class SmallScreenTest : public MainWindowTest {
protected:
    static QWidget* OpenedBy(const char* key, const char* name) {
        QApplication::setActiveWindow(MainFrm);
        EXPECT_TRUE(QTest::qWaitForWindowActive(MainFrm));
        QTest::keySequence(MainFrm, QKeySequence(QString::fromLatin1(key)));
        return TopLevelWindow(name);
    }
};

TEST_F(SmallScreenTest, StatisticsWithItsReviewFitsTheScreenWithEveryFigureWhole) {
    const QRect screen = MainFrm->screen()->availableGeometry();
    ASSERT_EQ(screen, QRect(0, 0, 1280, 800));
    MainFrm->move(20, 75);
    StartGame({"Ann", "Bob"});
    driver.TakeBoxes();
    QWidget* stats = OpenedBy("F9", "StatsFrm");
    ASSERT_NE(stats, nullptr);
    QTest::mouseClick(Child<QAbstractButton>(stats, "ReviewBtn"), Qt::LeftButton);
    EXPECT_TRUE(screen.contains(stats->frameGeometry()))
        << stats->frameGeometry().y() << " " << stats->frameGeometry().height();
    for (const char* button : {"ReviewBtn", "ClearRecordsBtn", "CloseBtn"}) {
        const QWidget* shown = Child<QWidget>(stats, button);
        EXPECT_TRUE(screen.contains(QRect(shown->mapToGlobal(QPoint(0, 0)), shown->size())))
            << button;
    }
    for (const char* table : {"PlayersTable", "RecordsTable"}) {
        EXPECT_EQ(CutCells(*Child<QTableWidget>(stats, table)), QStringList()) << table;
    }
    ExpectReviewWholeOrScrolled(*stats);
    stats->close();
}

// A game against the computer long enough for its longest lines; the Move Log opens at its own
// size where it fits, over the game beside the cards when no side of the game has room, and no
// line is cut or wrapped.
TEST_F(SmallScreenTest, TheMoveLogOpensAtItsOwnSizeWithEveryLineWhole) {
    const QRect screen = MainFrm->screen()->availableGeometry();
    MainFrm->ComputerTurns().SetChooser([](const TTurnFlow&) { return true; });
    MainFrm->ComputerTurns().SetPace({1, 60000});
    driver.OnNewGameDialog([](QWidget& dialog) {
        ClickNumOfPlayers(dialog, 1);
        Child<QLineEdit>(&dialog, "Name1")->setText(QStringLiteral("Ann"));
        Child<QLineEdit>(&dialog, "Name2")->setText(QStringLiteral("Bob"));
        Child<QLineEdit>(&dialog, "Name3")->setText(QStringLiteral("Wolfgang"));
        Child<QComboBox>(&dialog, "PlayedBy3")->setCurrentIndex(2);
        Click(&dialog, "Button1");
    });
    Child<QAction>(MainFrm, "New1")->trigger();
    GiveTotal(3, 900);
    deal.Add({2, 3, 4, 6, 2}); // Ann: nothing
    deal.Add({2, 3, 4, 6, 2}); // Bob: nothing
    deal.Add({1, 1, 1, 2, 3}); // Wolfgang: 100 and the win
    ClickThrow();
    ClickThrow();
    ASSERT_TRUE(QTest::qWaitFor([] {
        return MainFrm->TurnFlow().Phase() == TPhase::GameWon &&
               QApplication::activeModalWidget() == nullptr;
    }));
    driver.TakeBoxes();

    QWidget* log = OpenedBy("Ctrl+L", "MoveLogFrm");
    ASSERT_NE(log, nullptr);
    EXPECT_EQ(log->size(), QSize(440, 520)) << "its own size";
    EXPECT_TRUE(screen.contains(log->frameGeometry()));
    const QWidget* cards = Child<QWidget>(MainFrm, "Panel1");
    EXPECT_FALSE(
        log->frameGeometry().intersects(QRect(cards->mapToGlobal(QPoint(0, 0)), cards->size())))
        << "the cards stay in sight";
    const QListWidget& moves = *Child<QListWidget>(log, "MovesList");
    ASSERT_GT(moves.count(), 0);
    QStringList cut;
    for (int row = 0; row < moves.count(); ++row) {
        const QListWidgetItem* item = moves.item(row);
        const QFontMetrics metrics(item->font());
        // A line's text has a few pixels of margin on either side.
        if (metrics.horizontalAdvance(item->text()) + 8 > moves.viewport()->width()) {
            cut << item->text();
        }
    }
    EXPECT_EQ(cut, QStringList());
    EXPECT_TRUE(moves.item(moves.count() - 1)->text().startsWith("Wolfgang banks"))
        << moves.item(moves.count() - 1)->text().toStdString();
    log->close();
}

// A two-player game of some length, the Statistics window opened where the program places it
// beside a game in its first place, and its review: every text of both charts whole, fewer
// ticks than the changes' axis has room for, and every figure of the tables whole.
TEST_F(SmallScreenTest, TheChartsAndTablesOfStatisticsReadWholeAtTheirOpeningSize) {
    StartGame({"Ann", "Wolfgang"});
    for (int turn = 0; turn < 40; ++turn) {
        deal.Add(turn % 4 == 3 ? std::vector<int>{2, 3, 4, 6, 2} : std::vector<int>{5, 2, 3, 4, 6});
        ClickThrow();
        if (turn % 4 != 3) {
            ClickAdd();
        }
    }
    driver.TakeBoxes();
    QWidget* stats = OpenedBy("F9", "StatsFrm");
    ASSERT_NE(stats, nullptr);
    QTest::qWait(50);
    EXPECT_EQ(CutChartTexts(*Child<QWidget>(stats, "ChartView")), QStringList());
    EXPECT_EQ(CutCells(*Child<QTableWidget>(stats, "PlayersTable")), QStringList());
    QTest::mouseClick(Child<QAbstractButton>(stats, "ReviewBtn"), Qt::LeftButton);
    QTest::qWait(50);
    const QRect screen = MainFrm->screen()->availableGeometry();
    EXPECT_TRUE(screen.contains(stats->frameGeometry()));
    EXPECT_EQ(CutChartTexts(*Child<QWidget>(stats, "ChartView")), QStringList());
    EXPECT_EQ(CutChartTexts(*Child<QWidget>(stats, "ReviewChartView")), QStringList());
    for (const char* table : {"PlayersTable", "RecordsTable"}) {
        EXPECT_EQ(CutCells(*Child<QTableWidget>(stats, table)), QStringList()) << table;
    }
    ExpectReviewWholeOrScrolled(*stats);
    stats->close();
}

// The player's guide opens at its own size inside the screen, not squeezed beside the game where
// its headings would break within their words.
TEST_F(SmallScreenTest, ThePlayersGuideOpensAtItsOwnSize) {
    const QRect screen = MainFrm->screen()->availableGeometry();
    Child<QAction>(MainFrm, "PlayersGuide1")->trigger();
    QWidget* guide = TopLevelWindow("GuideFrm");
    ASSERT_NE(guide, nullptr);
    EXPECT_EQ(guide->size(), QSize(560, 520)) << "its own size";
    EXPECT_TRUE(screen.contains(guide->frameGeometry()));
    guide->close();
}
