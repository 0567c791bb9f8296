// The background chooser driven through its own buttons, shown modally as the options dialog
// shows it.
#include "settings/windows/BackSWin.h"
#include "tests/support/ModalDriver.h"

#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Both file and colour dialogs are replaced by hooks that log what they were given and return
// nextColor or nextFile, so no real dialog opens. An empty optional plays a cancelled dialog. One
// chooser lives through a whole test, so what one Use() leaves in it is seen by the next.
class BackSWinTest : public ::testing::Test {
protected:
    void SetUp() override {
        chooser->ColorDialog1 = [this](QWidget*, const QColor& preset) {
            presets.push_back(preset);
            return nextColor;
        };
        chooser->OpenDialog = [this](QWidget*, const QString& filter) {
            filters.push_back(filter);
            return nextFile;
        };
    }

    /// Shows the chooser modally, runs the steps inside it, then leaves it through a button.
    void Use(const std::function<void(QWidget*)>& steps, const char* closeButton = "Button3") {
        // The steps are queued before exec(), because exec() does not return until the window
        // closes. Capturing steps by reference works since Use() is still on the stack while they
        // run.
        WhenModal([&steps, closeButton](QWidget* window) {
            steps(window);
            Click(window, closeButton);
        });
        chooser->exec();
        EXPECT_FALSE(chooser->isVisible());
    }

    QRadioButton* Radio(const char* name) { return Child<QRadioButton>(chooser.get(), name); }

    QWidget mainWindow;
    // Declared after mainWindow so that it is destroyed first; the other way round the parent
    // would delete its child and the unique_ptr would delete it again.
    std::unique_ptr<TBackSelectFrm> chooser = std::make_unique<TBackSelectFrm>(&mainWindow);
    std::optional<QColor> nextColor;
    std::optional<QString> nextFile;
    std::vector<QColor> presets;
    std::vector<QString> filters;
};

TEST_F(BackSWinTest, StartsAsDesigned) {
    EXPECT_TRUE(chooser->windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(chooser->size(), QSize(263, 158));
    EXPECT_EQ(chooser->windowTitle(), "BackSelectFrm");
    EXPECT_EQ(Child<QAbstractButton>(chooser.get(), "ColorBtn")->text(), "Choose Color...");
    EXPECT_FALSE(Child<QAbstractButton>(chooser.get(), "BitmapBtn")->isEnabled());
    EXPECT_TRUE(Radio("SolidBack")->isChecked());
    EXPECT_FALSE(Radio("PictureBack")->isChecked());
    EXPECT_EQ(Child<QWidget>(chooser.get(), "Panel1")->palette().color(QPalette::Window),
              QColor(128, 0, 0));
}

TEST_F(BackSWinTest, FirstUseOkAtOnceGivesSolidBlack) {
    Use([](QWidget*) {});
    // OK reports 1 for the solid choice even if nothing was touched, which differs from the 0 that
    // unsaved settings hold for a kind.
    EXPECT_EQ(chooser->BackKind, 1);
    EXPECT_EQ(chooser->BackColor, 0u);
    EXPECT_TRUE(chooser->BackFileName.isEmpty());
    EXPECT_FALSE(chooser->Cancelled);
}

TEST_F(BackSWinTest, PictureChosenGivesKindTwoWithoutFile) {
    Use([](QWidget* window) {
        // A real mouse click near the left edge, where the round mark is; a radio button reacts
        // only over its mark and text, not over its whole rectangle.
        QTest::mouseClick(Child<QRadioButton>(window, "PictureBack"), Qt::LeftButton, {},
                          QPoint(5, 8));
    });
    EXPECT_TRUE(Radio("PictureBack")->isChecked());
    EXPECT_FALSE(Radio("SolidBack")->isChecked());
    EXPECT_EQ(chooser->BackKind, 2);
    // The kind follows the radio button alone, so a caller can get kind 2 together with an empty
    // file name.
    EXPECT_TRUE(chooser->BackFileName.isEmpty());
}

TEST_F(BackSWinTest, ConfirmedColourSurvivesCancelAndIsPresetNextTime) {
    nextColor = QColor(255, 255, 0);
    Use([](QWidget* window) { Click(window, "ColorBtn"); }, "Button4");
    EXPECT_TRUE(chooser->Cancelled);
    // Button4 rolls nothing back: yellow is stored as 255 + 255 * 256 = 65535 at once, and
    // Cancelled is what tells the caller not to take it.
    EXPECT_EQ(chooser->BackColor, 65535u);
    ASSERT_EQ(presets.size(), 1u);
    EXPECT_EQ(presets[0], QColor(0, 0, 0));

    nextColor.reset(); // the colour dialog cancelled this time
    Use([](QWidget* window) { Click(window, "ColorBtn"); });
    ASSERT_EQ(presets.size(), 2u);
    // The preset is the chooser's own BackColor, here the one kept from the showing that was
    // cancelled.
    EXPECT_EQ(presets[1], QColor(255, 255, 0));
    EXPECT_FALSE(chooser->Cancelled);
    EXPECT_EQ(chooser->BackColor, 65535u);
    EXPECT_EQ(chooser->BackColor2, 0u);
}

TEST_F(BackSWinTest, TwoColourModeGreysPictureButKeepsItsChoice) {
    Use([](QWidget* window) { Child<QRadioButton>(window, "PictureBack")->click(); });
    chooser->SetTwoColorMode(true);
    EXPECT_EQ(Child<QAbstractButton>(chooser.get(), "BitmapBtn")->text(), "Choose Color 2...");
    Use([](QWidget* window) { EXPECT_FALSE(Child<QWidget>(window, "PictureBack")->isEnabled()); });
    // Greying the radio button does not uncheck it, so OK still reports kind 2 in two-colour mode.
    EXPECT_EQ(chooser->BackKind, 2);
    EXPECT_TRUE(Radio("PictureBack")->isChecked());

    // "Solid" stays usable in two-colour mode and is the way back to kind 1 there.
    Use([](QWidget* window) { Child<QRadioButton>(window, "SolidBack")->click(); });
    EXPECT_EQ(chooser->BackKind, 1);
    chooser->SetTwoColorMode(false);
    EXPECT_TRUE(Radio("PictureBack")->isEnabled());
    EXPECT_EQ(Child<QAbstractButton>(chooser.get(), "BitmapBtn")->text(), "Choose Image...");
}

// "Choose Image..." is offered while "Picture" is selected, and in two-colour mode always.
TEST_F(BackSWinTest, ImageButtonFollowsPictureChoiceAndMode) {
    auto* bitmapBtn = Child<QAbstractButton>(chooser.get(), "BitmapBtn");
    Use([bitmapBtn](QWidget* window) {
        Child<QRadioButton>(window, "PictureBack")->click();
        EXPECT_TRUE(bitmapBtn->isEnabled());
        Child<QRadioButton>(window, "SolidBack")->click();
        EXPECT_FALSE(bitmapBtn->isEnabled());
    });
    chooser->SetTwoColorMode(true);
    // The mode alone enables the button here, as "Solid" was the last choice made above.
    EXPECT_TRUE(bitmapBtn->isEnabled()) << "the second colour is chosen there";
    chooser->SetTwoColorMode(false);
    // Leaving the mode goes back to the radio rule, and with "Solid" selected that means disabled.
    EXPECT_FALSE(bitmapBtn->isEnabled());
}

TEST_F(BackSWinTest, ImageButtonPicksFileOrSecondColourByMode) {
    nextFile = QStringLiteral("/pictures/felt.bmp");
    Use([](QWidget* window) {
        Child<QRadioButton>(window, "PictureBack")->click();
        Click(window, "BitmapBtn");
    });
    ASSERT_EQ(filters.size(), 1u);
    // Qt splits this text at each ";;" into three filters.
    EXPECT_EQ(filters[0], "Bitmap or Jpeg Images (*.bmp *.jpg);;JPEG Image File (*.jpg);;"
                          "Bitmaps (*.bmp)");
    EXPECT_EQ(chooser->BackFileName, "/pictures/felt.bmp");
    EXPECT_EQ(chooser->BackKind, 2);

    chooser->SetTwoColorMode(true);
    nextColor = QColor(0, 0, 255);
    Use([](QWidget* window) { Click(window, "BitmapBtn"); });
    // Blue is the third byte, 255 * 65536 = 16711680. It goes to BackColor2, while BackColor keeps
    // its 0.
    EXPECT_EQ(chooser->BackColor2, 16711680u);
    EXPECT_EQ(chooser->BackColor, 0u);
    // Still one entry, so the second click asked for a colour and not for a file.
    EXPECT_EQ(filters.size(), 1u);
    EXPECT_EQ(chooser->BackFileName, "/pictures/felt.bmp");
}

TEST_F(BackSWinTest, EscapeDoesNotCloseTheChooser) {
    Use(
        [](QWidget* window) {
            QTest::keyClick(window, Qt::Key_Escape);
            // Checked while the chooser is still modal, since a plain QDialog would already be
            // closed by Escape. Button4 then ends exec() and sets Cancelled.
            EXPECT_TRUE(window->isVisible());
        },
        "Button4");
    EXPECT_TRUE(chooser->Cancelled);
}

} // namespace
