/*
 * Runs the real application for each test in a temporary folder and works it through its widgets
 * as a player would. SetUp starts the forms there and TearDown destroys them, checking that no
 * window stays visible and no message box went unchecked. In between, the helpers register with
 * the driver what to do in a dialog and only then trigger the action that opens it. Others build
 * the boxes a test expects, to be compared with those the driver recorded.
 */
#include "ui/tests/MainWindowFixture.h"

#include "ui/app/AppForms.h"
#include "ui/dialogs/StartWin.h"
#include "ui/mainwindow/Mainwin.h"
#include "ui/modules/ChartMaker.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

QStringList VisibleWindows() {
    QStringList names;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible()) {
            names << widget->objectName();
        }
    }
    return names;
}

} // namespace

// The folder must be current before the application starts, because the settings file is looked
// for in the current folder. MainFrm can be given its sound player and chart module only once
// StartApplication has run.
void MainWindowTest::SetUp() {
    ASSERT_TRUE(VisibleWindows().isEmpty());
    ASSERT_TRUE(workDir.isValid());
    ASSERT_TRUE(QDir::setCurrent(workDir.path()));
    StartApplication();
    MainFrm->UseSoundPlayer(std::make_unique<RecordingSoundPlayer>(sounds));
    // The tests do not run beside the program, so they name the chart module's file.
    MainFrm->UseChartMaker(TChartMaker(CHART_MODULE_PATH));
}

// The forms go first, so a window still visible afterwards is one that outlived them. Boxes left
// in the driver fail the test, which is why each test has to take the ones it causes.
void MainWindowTest::TearDown() {
    DestroyForms();
    EXPECT_TRUE(VisibleWindows().isEmpty()) << VisibleWindows().join(u',').toStdString();
    EXPECT_TRUE(driver.TakeBoxes().empty()) << "a box was shown that the test did not check";
    QDir::setCurrent(startDir);
}

// A file that is missing or cannot be opened reads as empty text. Line ends are kept as \r\n, so
// tests must expect them.
QString MainWindowTest::SettingsText() const {
    QFile file(QDir(workDir.path()).filePath(QStringLiteral("QEM.INI")));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// `index` is 0 for two players up to 2 for four, and is not checked.
void MainWindowTest::ClickNumOfPlayers(QWidget& dialog, int index) {
    QRadioButton* items[] = {Child<QRadioButton>(&dialog, "TwoPlayers"),
                             Child<QRadioButton>(&dialog, "ThreePlayers"),
                             Child<QRadioButton>(&dialog, "FourPlayers")};
    QRadioButton* item = items[index];
    // Click on the round mark: the item answers clicks on its mark and its text only.
    QTest::mouseClick(item, Qt::LeftButton, {}, QPoint(8, item->height() / 2));
}

void MainWindowTest::ChooseItem(QComboBox& box, const QString& text,
                                std::function<void(QWidget*)> inDialog) {
    const int index = box.findText(text);
    ASSERT_GE(index, 0) << text.toStdString();
    box.setFocus();
    QTest::keyClick(&box, Qt::Key_F4);
    QAbstractItemView* list = box.view();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(list->window()));
    const QRect item = list->visualRect(list->model()->index(index, 0));
    // Must be armed before the click: an item that opens a modal dialog holds the click until that
    // dialog is closed.
    if (inDialog) {
        WhenModal(std::move(inDialog));
    }
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, item.center());
}

// Takes two to four names, as the count less two picks the radio button: three names give index 1.
// Name fields beyond those given keep what the dialog put there.
void MainWindowTest::StartGame(const QStringList& names) {
    driver.OnNewGameDialog([names](QWidget& dialog) {
        ClickNumOfPlayers(dialog, static_cast<int>(names.size()) - 2);
        QLineEdit* fields[] = {
            Child<QLineEdit>(&dialog, "Name1"), Child<QLineEdit>(&dialog, "Name2"),
            Child<QLineEdit>(&dialog, "Name3"), Child<QLineEdit>(&dialog, "Name4")};
        for (qsizetype k = 0; k < names.size(); ++k) {
            fields[k]->setText(names[k]);
        }
        QTest::mouseClick(Child<QPushButton>(&dialog, "Button1"), Qt::LeftButton);
    });
    Child<QAction>(MainFrm, "New1")->trigger();
}

void MainWindowTest::CancelNewGame() {
    driver.OnNewGameDialog([](QWidget& dialog) {
        QTest::mouseClick(Child<QPushButton>(&dialog, "Button2"), Qt::LeftButton);
    });
    Child<QAction>(MainFrm, "New1")->trigger();
}

void MainWindowTest::ClickThrow() {
    QTest::mouseClick(Child<QPushButton>(MainFrm, "ThrowCardsBtn"), Qt::LeftButton);
}

void MainWindowTest::ClickAdd() {
    QTest::mouseClick(Child<QPushButton>(MainFrm, "AddScoreBtn"), Qt::LeftButton);
}

ShownBox MainWindowTest::Turn(const QString& name) {
    return Info(QStringLiteral("It's %1's turn").arg(name));
}

ShownBox MainWindowTest::GameOver(const QString& winner, const QStringList& totals) {
    return {
        QString::fromLatin1(AppTitle),
        QStringLiteral("%1 wins the game.\n\nFinal totals:\n%2").arg(winner, totals.join(u'\n'))};
}

ShownBox MainWindowTest::Info(const QString& message) {
    return {QStringLiteral("Information"), message};
}

// A hidden window of that name is passed over, so null means that none is on screen.
QWidget* MainWindowTest::TopLevelWindow(const char* name) {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == QLatin1String(name) && window->isVisible()) {
            return window;
        }
    }
    return nullptr;
}

// `total` is the new total, not an increment: after 120, a call with 460 adds 340. The status and
// the grid are then refreshed by hand, since no turn is played.
void MainWindowTest::GiveTotal(int player, int total) {
    AddScore(player, total - GetScore(player));
    MainFrm->UpdateStatus();
    MainFrm->ShowScoreField();
}
