// Keyboard use: the shortcuts of the menus and the two game buttons, and Enter and Escape in the
// game's message boxes and the new-game dialog.
#include "ui/tests/MainWindowFixture.h"

#include "ui/dialogs/MsgForm.h"
#include "ui/dialogs/StartWin.h"
#include "ui/mainwindow/Mainwin.h"
#include "ui/widgets/ScoreGrid.h"

#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

namespace {

// The options dialog reads the settings file of the current folder, the test's own.
class KeyboardTest : public MainWindowTest {
protected:
    // Shortcuts reach only the active window. On the offscreen platform a dialog that is hidden
    // rather than destroyed stays active, where a desktop would hand activation back.
    static void Press(const char* key) {
        QApplication::setActiveWindow(MainFrm);
        ASSERT_TRUE(QTest::qWaitForWindowActive(MainFrm));
        QTest::keySequence(MainFrm, QKeySequence(QString::fromLatin1(key)));
    }

    // The object name of the dialog a key opened, closed again with the named button.
    QString DialogOpenedBy(const char* key, const char* closeButton) {
        QString opened;
        driver.OnOtherDialog([&opened, closeButton](QWidget& dialog) {
            opened = dialog.objectName();
            QTest::mouseClick(dialog.findChild<QPushButton*>(closeButton), Qt::LeftButton);
        });
        Press(key);
        return opened;
    }
};

} // namespace

TEST_F(KeyboardTest, MenuItemsShowTheirShortcuts) {
    const std::pair<QAction*, const char*> items[] = {
        {Child<QAction>(MainFrm, "New1"), "Ctrl+N"},
        {Child<QAction>(MainFrm, "Save1"), "Ctrl+S"},
        {Child<QAction>(MainFrm, "Load1"), "Ctrl+O"},
        {Child<QAction>(MainFrm, "Exit1"), "Ctrl+Q"},
        {Child<QAction>(MainFrm, "Environment1"), "Ctrl+E"},
        {Child<QAction>(MainFrm, "Rules1"), "F1"},
        {Child<QAction>(MainFrm, "Hint1"), "Ctrl+H"},
        {Child<QAction>(MainFrm, "Statistics1"), "F9"}};
    for (const auto& [action, key] : items) {
        EXPECT_EQ(action->shortcut(), QKeySequence(QString::fromLatin1(key)))
            << action->objectName().toStdString();
    }
}

TEST_F(KeyboardTest, KeysOpenNewGameOptionsAndRules) {
    EXPECT_EQ(DialogOpenedBy("Ctrl+E", "CancelBtn"), "OptionsFrm");
    EXPECT_EQ(DialogOpenedBy("F1", "CloseBtn"), "RulesFrm");
    bool newGameShown = false;
    driver.OnNewGameDialog([&newGameShown](QWidget& dialog) {
        newGameShown = true;
        QTest::mouseClick(Child<QPushButton>(&dialog, "Button2"), Qt::LeftButton);
    });
    Press("Ctrl+N");
    EXPECT_TRUE(newGameShown);
    EXPECT_TRUE(driver.TakeBoxes().empty());
}

TEST_F(KeyboardTest, ButtonsKeepTheirCaptionsAndShowTheirKeysInTheTooltip) {
    for (QPushButton* button : {Child<QPushButton>(MainFrm, "ThrowCardsBtn"),
                                Child<QPushButton>(MainFrm, "AddScoreBtn")}) {
        EXPECT_FALSE(button->shortcut().isEmpty()) << button->objectName().toStdString();
        EXPECT_TRUE(button->toolTip().startsWith(button->text()));
        EXPECT_TRUE(
            button->toolTip().contains(button->shortcut().toString(QKeySequence::NativeText)));
    }
    EXPECT_EQ(Child<QPushButton>(MainFrm, "ThrowCardsBtn")->text(), "Throw Cards");
    EXPECT_EQ(Child<QPushButton>(MainFrm, "AddScoreBtn")->text(), "Add Points");
}

TEST_F(KeyboardTest, ThrowAndAddPointsByKeyPlayATurn) {
    StartGame({"Ann", "Bob"});
    EXPECT_EQ(driver.TakeBoxes(), Boxes{Turn("Ann")});

    deal.Add({1, 1, 1, 1, 1});
    Press("Ctrl+T");
    ASSERT_TRUE(
        QTest::qWaitFor([] { return Child<QLabel>(MainFrm, "ScoreToAdd")->text() == "300"; }));

    Press("Ctrl+P");
    ASSERT_TRUE(QTest::qWaitFor(
        [] { return GridCell(*Child<QTableWidget>(MainFrm, "ScoreField"), 0, 1) == "300"; }));
    EXPECT_EQ(driver.TakeBoxes(), Boxes{Turn("Bob")});
}

TEST_F(KeyboardTest, TabGoesFromTheHandToBothCommandsAndTheScoresInOneStop) {
    StartGame({"Ann", "Bob"});
    EXPECT_EQ(driver.TakeBoxes(), Boxes{Turn("Ann")});
    deal.Add({1, 5, 2, 3, 4});
    Press("Ctrl+T");
    ASSERT_TRUE(
        QTest::qWaitFor([] { return Child<QPushButton>(MainFrm, "AddScoreBtn")->isEnabled(); }));
    // The keys that play leave the focus on the hand, where the game is read.
    ASSERT_EQ(QApplication::focusWidget(), Child<QWidget>(MainFrm, "Panel1"));
    QStringList stops;
    for (int k = 0; k < 4; ++k) {
        Press("Tab");
        stops << QApplication::focusWidget()->objectName();
    }
    EXPECT_EQ(stops, (QStringList{"ThrowCardsBtn", "AddScoreBtn", "ScoreField", "Panel1"}));
    Press("Shift+Tab");
    EXPECT_EQ(QApplication::focusWidget()->objectName(), "ScoreField")
        << "the scores are one stop backwards too";
}

std::string KeyName(Qt::Key key) {
    return QKeySequence(key).toString().toStdString();
}

// Without the fixture's driver: the keys themselves must close the boxes.
class MessageBoxKeyTest : public ::testing::TestWithParam<Qt::Key> {};

TEST_P(MessageBoxKeyTest, KeyClosesTheBoxAsItsOk) {
    TMessageFrm box;
    box.SetCaption(QStringLiteral("Information"));
    box.SetMessage(QStringLiteral("It's Ann's turn"));
    QTimer::singleShot(0, &box, [&box] { QTest::keyClick(&box, GetParam()); });
    // Only a safety net, so a failing key cannot hang the suite.
    QTimer::singleShot(5000, &box, [&box] { box.done(-1); });
    EXPECT_EQ(box.exec(), QDialog::Accepted);
}

INSTANTIATE_TEST_SUITE_P(OkKeys, MessageBoxKeyTest,
                         ::testing::Values(Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape),
                         [](const auto& info) { return KeyName(info.param); });

class NewGameDialogKeyTest : public ::testing::TestWithParam<std::pair<Qt::Key, bool>> {};

TEST_P(NewGameDialogKeyTest, EnterIsOkAndEscapeIsCancel) {
    const Qt::Key key = GetParam().first;
    const bool cancelled = GetParam().second;
    TStartGameFrm dialog;
    dialog.Cancelled = !cancelled;
    QTimer::singleShot(0, &dialog, [&dialog, key] {
        Child<QLineEdit>(&dialog, "Name1")->setFocus();
        QTest::keyClick(Child<QLineEdit>(&dialog, "Name1"), key);
    });
    QTimer::singleShot(5000, &dialog, [&dialog] { dialog.done(-1); });
    EXPECT_EQ(dialog.exec(), cancelled ? QDialog::Rejected : QDialog::Accepted);
    EXPECT_EQ(dialog.Cancelled, cancelled);
}

INSTANTIATE_TEST_SUITE_P(Keys, NewGameDialogKeyTest,
                         ::testing::Values(std::pair{Qt::Key_Return, false},
                                           std::pair{Qt::Key_Enter, false},
                                           std::pair{Qt::Key_Escape, true}),
                         [](const auto& info) { return KeyName(info.param.first); });
