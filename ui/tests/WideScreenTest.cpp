// On a screen with room beside the game (a 1920 x 1080 offscreen screen), the windows read
// beside it open there whole, covering nothing of the game.
#include "ui/tests/MainWindowFixture.h"

#include "ui/mainwindow/Mainwin.h"

#include <QApplication>
#include <QScreen>
#include <QTest>

class WideScreenTest : public MainWindowTest {
protected:
    // The window of its own that a key of the main window opened.
    static QWidget* OpenedBy(const char* key, const char* name) {
        QApplication::setActiveWindow(MainFrm);
        EXPECT_TRUE(QTest::qWaitForWindowActive(MainFrm));
        QTest::keySequence(MainFrm, QKeySequence(QString::fromLatin1(key)));
        return TopLevelWindow(name);
    }
};

TEST_F(WideScreenTest, StatisticsOpensWholeBesideTheGame) {
    ASSERT_EQ(MainFrm->screen()->availableGeometry(), QRect(0, 0, 1920, 1080));
    MainFrm->move(40, 30);
    QWidget* stats = OpenedBy("F9", "StatsFrm");
    ASSERT_NE(stats, nullptr);
    EXPECT_FALSE(stats->frameGeometry().intersects(MainFrm->frameGeometry()));
    EXPECT_TRUE(MainFrm->screen()->availableGeometry().contains(stats->frameGeometry()));
    EXPECT_EQ(stats->size(), QSize(980, 700)) << "the size it was made for";
    EXPECT_EQ(stats->frameGeometry().left(), MainFrm->frameGeometry().right() + 1)
        << "right beside it, where the eye goes from the cards";
    EXPECT_EQ(stats->frameGeometry().top(), MainFrm->frameGeometry().top());
}
