// The program's windows as the desktop sees them: each one's title, and where the centred ones
// open.
#include "ui/tests/MainWindowFixture.h"

#include "ui/app/AppForms.h"
#include "ui/mainwindow/Mainwin.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <qpa/qplatformwindow.h>

#include <string>
#include <vector>

namespace {

// The title a platform that names the application in window titles (X11) shows for a window.
struct PlatformTitle : QPlatformWindow {
    static QString Of(const QWidget& window) {
        return formatWindowTitle(window.windowTitle(), QStringLiteral(" \u2014 "));
    }
};

// How far the centre of a window's frame lies from the centre of the main window's frame.
QPoint OffCentre(const QWidget& window) {
    return window.frameGeometry().center() - MainFrm->frameGeometry().center();
}

struct TitleCase {
    const char* Window;
    const char* Caption;
};

class WindowTitleTest : public MainWindowTest, public ::testing::WithParamInterface<TitleCase> {};

using WindowsTest = MainWindowTest;

} // namespace

TEST_P(WindowTitleTest, ShowsExactlyItsCaption) {
    const TitleCase& c = GetParam();
    QWidget* window = MainFrm->objectName() == c.Window
                          ? MainFrm
                          : MainFrm->findChild<QWidget*>(QString::fromLatin1(c.Window));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle(), c.Caption);
    EXPECT_EQ(PlatformTitle::Of(*window), c.Caption);
}

INSTANTIATE_TEST_SUITE_P(EachWindow, WindowTitleTest,
                         ::testing::Values(TitleCase{"MainFrm", "Mostrel - Jorvalen"},
                                           TitleCase{"StartGameFrm", "Start A New Game"},
                                           TitleCase{"OptionsFrm", "Options"},
                                           TitleCase{"BackSelectFrm", "BackSelectFrm"},
                                           TitleCase{"CardSelectFrm", "CardSelectFrm"},
                                           TitleCase{"CardSFrm", "CardSFrm"},
                                           TitleCase{"Form2", "Mostrel - Change Card Back"}),
                         [](const auto& info) { return std::string(info.param.Window); });

// Every message box is titled with its caption, and opens over the middle of the main window,
// wherever that window stands.
TEST_F(WindowsTest, MessageBoxesBearTheirCaptionAndOpenCentred) {
    std::vector<QString> titles;
    std::vector<QPoint> offsets;
    driver.OnEveryBox([&titles, &offsets](const ShownBox&) {
        QWidget* box = QApplication::activeModalWidget();
        titles.push_back(PlatformTitle::Of(*box));
        offsets.push_back(OffCentre(*box));
    });
    StartGame({"Ann", "Bob"});
    deal.Add({5, 2, 3, 4, 6});
    ClickThrow();
    ClickAdd(); // 5 points do not pass the starting gate
    MainFrm->move(140, 60);
    GiveTotal(1, 600);
    deal.Add({1, 1, 1, 1, 1, 1, 1, 1, 1, 1});
    ClickThrow();
    ClickThrow();
    ClickAdd();
    const Boxes shown = driver.TakeBoxes();
    ASSERT_EQ(shown.size(), 4u);
    EXPECT_EQ(shown.back(), GameOver("Ann", {"Ann: 1105", "Bob: 0"}))
        << "the end of the game, in the platform's standard box";
    ASSERT_EQ(titles.size(), 3u);
    for (std::size_t k = 0; k < titles.size(); ++k) {
        EXPECT_EQ(titles[k], shown[k].Caption);
        EXPECT_LE(offsets[k].manhattanLength(), 1)
            << shown[k].Caption.toStdString() << " at " << offsets[k].x() << "," << offsets[k].y();
    }
    EXPECT_EQ(titles, (std::vector<QString>{"Information", "ERROR", "CONGRATS !"}));
}

// The options dialog and the background chooser it opens both stand over the main window's
// middle.
TEST_F(WindowsTest, OptionsAndBackgroundChooserOpenCentred) {
    MainFrm->move(200, 120);
    QPoint options(99, 99);
    QPoint chooser(99, 99);
    driver.OnOtherDialog([&options, &chooser](QWidget& dialog) {
        options = OffCentre(dialog);
        QTimer::singleShot(0, [&chooser] {
            QWidget* backs = QApplication::activeModalWidget();
            ASSERT_EQ(backs->objectName(), "BackSelectFrm");
            chooser = OffCentre(*backs);
            QTest::mouseClick(backs->findChild<QPushButton*>("Button4"), Qt::LeftButton);
        });
        // The chooser's button opens only for a background that is not the standard one.
        dialog.findChild<QCheckBox*>("UseStdBackgrounds")->click();
        dialog.findChild<QCheckBox*>("StdProgBack")->click();
        QTest::mouseClick(dialog.findChild<QPushButton*>("ProgBackBtn"), Qt::LeftButton);
        QTest::mouseClick(dialog.findChild<QPushButton*>("CancelBtn"), Qt::LeftButton);
    });
    Child<QAction>(MainFrm, "Environment1")->trigger();
    EXPECT_LE(options.manhattanLength(), 1) << options.x() << "," << options.y();
    EXPECT_LE(chooser.manhattanLength(), 1) << chooser.x() << "," << chooser.y();
}
