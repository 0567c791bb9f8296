// The program's start-up: the order the windows are made in and the main window's first look.
#include "ui/tests/MainWindowFixture.h"

#include "ui/app/AppForms.h"
#include "ui/dialogs/MsgForm.h"
#include "ui/dialogs/StartWin.h"
#include "ui/mainwindow/Mainwin.h"
#include "ui/widgets/ScoreGrid.h"

#include <QAction>
#include <QApplication>
#include <QFontInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <initializer_list>

// This test uses no fixture, because it makes and destroys the windows itself and checks the list
// of names that CreateForms returns, in the order of making.
TEST(StartupOrderTest, MainWindowFirstThenEachDialogHidden) {
    const QStringList order = CreateForms();
    EXPECT_EQ(order, (QStringList{"MainFrm", "StartGameFrm", "MessageFrm", "OptionsFrm",
                                  "BackSelectFrm", "CardSelectFrm", "CardSFrm", "Form2"}));
    ASSERT_NE(MainFrm, nullptr);
    // The main window is first in the list and is skipped. findChild searches at any depth, so the
    // parent is compared as well to show that each dialog hangs directly from the main window.
    for (const QString& name : order.mid(1)) {
        auto* dialog = MainFrm->findChild<QWidget*>(name);
        ASSERT_NE(dialog, nullptr) << name.toStdString();
        EXPECT_EQ(dialog->parentWidget(), MainFrm) << name.toStdString();
        EXPECT_FALSE(dialog->isVisible()) << name.toStdString();
    }
    DestroyForms();
    // The global pointer must be null again after the windows are gone, so that a later start does
    // not meet a stale one.
    EXPECT_EQ(MainFrm, nullptr);
}

using StartupTest = MainWindowTest;

TEST_F(StartupTest, MainWindowOpensWithNoGame) {
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), "Mostrel - Jorvalen");
    EXPECT_EQ(MainFrm->windowTitle(), "Mostrel - Jorvalen");
    EXPECT_TRUE(MainFrm->isVisible());
    // The design size of the client area. ProgramBackgroundFollowsTheWindowSize relies on the same
    // width, 862, to tell a stretched background from one left as it was.
    EXPECT_EQ(MainFrm->centralWidget()->size(), QSize(862, 463));
    EXPECT_FALSE(StartGameFrm->isVisible());
    EXPECT_FALSE(Child<QPushButton>(MainFrm, "ThrowCardsBtn")->isEnabled());
    EXPECT_FALSE(Child<QPushButton>(MainFrm, "AddScoreBtn")->isEnabled());
    EXPECT_EQ(Child<QLabel>(MainFrm, "PlayerName")->text(), "Player 1");
    EXPECT_EQ(Child<QLabel>(MainFrm, "StatusLbl")->text(), "Starting Gate (0)");
    EXPECT_EQ((QStringList{Child<QLabel>(MainFrm, "ScoreLbl")->text(),
                           Child<QLabel>(MainFrm, "MinusesCount")->text(),
                           Child<QLabel>(MainFrm, "ScoreToAdd")->text()}),
              (QStringList{"0", "0", "0"}));
    EXPECT_TRUE(Child<QLabel>(MainFrm, "Card1")->pixmap().isNull());
    EXPECT_FALSE(Child<QLabel>(MainFrm, "Card1Held")->isVisible());
    const QTableWidget& grid = *Child<QTableWidget>(MainFrm, "ScoreField");
    EXPECT_EQ(GridRowCount(grid), GridDesignRows);
    for (int c = 0; c < GridColumns; ++c) {
        EXPECT_EQ(GridCell(grid, c, 0), "") << "column " << c;
        EXPECT_EQ(GridCell(grid, c, 1), "") << "column " << c;
    }
    EXPECT_EQ(grid.horizontalHeader()->defaultSectionSize(), 55);
}

// QFontInfo gives the family actually used for drawing, while the font itself would give back the
// one asked for. One of the two named families has to be installed for each check to pass.
TEST_F(StartupTest, DesignFontsFallBackToInstalledOnes) {
    const QString labels = QFontInfo(Child<QLabel>(MainFrm, "ScoreLbl")->font()).family();
    EXPECT_TRUE(labels == "Liberation Sans" || labels == "DejaVu Sans") << labels.toStdString();
    EXPECT_EQ(Child<QLabel>(MainFrm, "ScoreLbl")->font().pixelSize(), 16);
    const QString grid = QFontInfo(Child<QTableWidget>(MainFrm, "ScoreField")->font()).family();
    EXPECT_TRUE(grid == "Dancing Script" || grid == "DejaVu Serif") << grid.toStdString();
}

// A dialog's controls are polished when it is first opened, not while the main window waits for
// its first paint; opened, they have their designed colours and fonts all the same.
TEST_F(StartupTest, DialogsArePolishedWhenFirstOpenedWithTheirDesignedLook) {
    // Lets the main window's waiting events run first, so the checks below see the dialogs as they
    // are once start-up has settled.
    QCoreApplication::processEvents();
    for (QWidget* dialog : std::initializer_list<QWidget*>{StartGameFrm, MessageFrm}) {
        // Qt sets this attribute when it polishes a widget, which is when style sheets, fonts and
        // palettes are applied. The children are checked too, as each widget carries its own flag.
        EXPECT_FALSE(dialog->testAttribute(Qt::WA_WState_Polished))
            << dialog->objectName().toStdString();
        for (const QWidget* control : dialog->findChildren<QWidget*>()) {
            EXPECT_FALSE(control->testAttribute(Qt::WA_WState_Polished))
                << control->objectName().toStdString();
        }
    }
    // The handler is handed over before New1 is triggered, as the dialog is answered while the
    // trigger runs. It reads the look of the open dialog, then leaves through Button2, which the
    // last check sees as Cancelled.
    driver.OnNewGameDialog([](QWidget& dialog) {
        const QLabel* title = Child<QLabel>(&dialog, "Label3");
        // The colour is looked up by the role the label draws its text with, so the check holds
        // whichever role that is.
        EXPECT_EQ(title->palette().color(title->foregroundRole()), QColor(0xFF, 0, 0));
        EXPECT_EQ(title->font().pixelSize(), 16);
        EXPECT_TRUE(title->font().bold());
        const QLineEdit* name = Child<QLineEdit>(&dialog, "Name1");
        EXPECT_EQ(name->palette().color(QPalette::Text), QColor(0, 0, 0x80));
        EXPECT_TRUE(name->font().italic());
        QTest::mouseClick(Child<QPushButton>(&dialog, "Button2"), Qt::LeftButton);
    });
    Child<QAction>(MainFrm, "New1")->trigger();
    EXPECT_TRUE(StartGameFrm->Cancelled);
}

TEST_F(StartupTest, ExitClosesTheProgramWindow) {
    Child<QAction>(MainFrm, "Exit1")->trigger();
    EXPECT_FALSE(MainFrm->isVisible());
}

TEST_F(StartupTest, ProgramBackgroundFollowsTheWindowSize) {
    MainFrm->resize(1000, 640);
    QCoreApplication::processEvents();
    EXPECT_EQ(Child<QLabel>(MainFrm, "AppBackImg")->geometry(), MainFrm->centralWidget()->rect());
    // Equal rectangles alone would also pass if neither had grown, so the width must exceed the
    // design's 862.
    EXPECT_GT(Child<QLabel>(MainFrm, "AppBackImg")->width(), 862);
}

// The empty grid shows no current cell, also once it has the keyboard focus, which it takes as
// the window's first control that accepts it.
TEST_F(StartupTest, EmptyGridHighlightsNoCell) {
    QTableWidget& grid = *Child<QTableWidget>(MainFrm, "ScoreField");
    // A widget has the keyboard focus only in the active window, so the window is activated before
    // the grid is given the focus.
    QApplication::setActiveWindow(MainFrm);
    grid.setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(grid.hasFocus());
    EXPECT_FALSE(grid.currentIndex().isValid());
    const QImage shown = grid.viewport()->grab().toImage();
    const QRect cell = grid.visualRect(grid.model()->index(0, 0)).adjusted(0, 0, -1, 0);
    const QColor olive(0x80, 0x80, 0x00);
    // QRect's bottom() and right() are the last pixels inside the rectangle, hence the <=. A
    // highlight or focus frame would change some pixel from olive, and the ASSERT stops at the
    // first one instead of reporting thousands.
    for (int y = cell.top(); y <= cell.bottom(); ++y) {
        for (int x = cell.left(); x <= cell.right(); ++x) {
            ASSERT_EQ(shown.pixelColor(x, y), olive) << "at " << x << "," << y;
        }
    }
}
