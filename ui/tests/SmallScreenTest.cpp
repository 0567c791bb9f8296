// On a laptop's 1280 x 800 screen (an offscreen screen of that size, given by a configuration
// file), the windows read beside the game fit the screen, review included, and no figure of
// their tables is cut.
#include "ui/tests/MainWindowFixture.h"

#include "ui/mainwindow/Mainwin.h"

#include <QAbstractButton>
#include <QApplication>
#include <QHeaderView>
#include <QScreen>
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
    stats->close();
}
