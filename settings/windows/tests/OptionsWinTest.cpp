// The options dialog driven through its own boxes and buttons, with the choosers it opens, each
// test in a fresh current directory so that "QEM.INI" starts absent or as the test writes it.
#include "settings/windows/OptionsWin.h"
#include "cards/windows/CardBack.h"
#include "cards/windows/CardSWin.h"
#include "cards/windows/CardSelect.h"
#include "settings/windows/BackSWin.h"
#include "tests/support/ModalDriver.h"

#include "settings/QemSettings.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

// Read in binary so that "\r\n" is compared as it stands on disk. A file that is absent gives an
// empty string, the same as an empty file, so tests that care ask QFile::exists.
std::string FileBytes(const char* name = SettingsFileName) {
    std::ifstream file(name, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

void WriteFile(const std::string& text) {
    // The temporary stream replaces what the file held and closes at the end of the statement, so
    // the bytes are on disk when the function returns.
    std::ofstream(SettingsFileName, std::ios::binary) << text;
}

/// The file that a save of these values into an empty directory must produce.
std::string ExpectedFile(const TSavedOptions& o) {
    std::ostringstream t;
    const auto line = [&t](const char* key, const auto& value) {
        t << key << '=' << value << "\r\n";
    };
    t << "[Options]\r\n";
    line("SoundEffects", int{o.SoundEffects});
    line("StdProgBack", int{o.StdProgBack});
    line("StdCardBack", int{o.StdCardBack});
    line("StdPlScoreBack", int{o.StdPlScoreBack});
    line("StdScoreBack", int{o.StdScoreBack});
    line("StdCards", int{o.StdCards});
    line("CardAnims", int{o.CardAnims});
    t << "\r\n[Cards]\r\n";
    for (int v = 1; v <= 6; ++v) {
        // Cards are 8-bit values, which a stream would print as characters; int makes them digits.
        // The keys run from 1 to 6 and the array from 0 to 5, so key "1" is Cards[0].
        line(std::to_string(v).c_str(), int{o.Cards[static_cast<std::size_t>(v - 1)]});
    }
    line("B", o.CardBack);
    t << "\r\n[Backs]\r\n";
    line("ProgBack", int{o.ProgBackKind});
    line("CardBack", int{o.CardBackKind});
    line("PlScoreBack", int{o.PlScoreBackKind});
    t << "\r\n[Colors]\r\n";
    // Colours are unsigned in memory but written as signed numbers; a code with its top bit set,
    // such as 0x80000000, is expected as -2147483648.
    line("ProgBack", static_cast<std::int32_t>(o.ProgBackColor));
    line("ScoreBack1", static_cast<std::int32_t>(o.ScoreBackColor1));
    line("ScoreBack2", static_cast<std::int32_t>(o.ScoreBackColor2));
    t << "\r\n[Files]\r\n";
    line("ProgBack", o.ProgBackFile);
    line("CardBack", o.CardBackFile);
    line("PlScoreBack", o.PlScoreBackFile);
    t << "\r\n";
    return t.str();
}

// Gives each test an empty directory of its own and builds the real windows through their global
// pointers, because the dialog and its choosers are used together. A test writes its settings file
// first, then calls Start(), then clicks.
class OptionsWinTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp keeps the test body from running, so no test writes "QEM.INI"
        // into the directory the program was started from.
        ASSERT_TRUE(workDir.isValid());
        ASSERT_TRUE(QDir::setCurrent(workDir.path()));
    }
    void TearDown() override {
        // The windows go in the reverse of their creation order, the options dialog last because
        // it holds pointers to the others. Each leaves its parent as it is deleted, so mainWindow
        // does not delete it again. For a test that never called Start() the pointers are null and
        // delete does nothing.
        delete Form2;
        delete CardSFrm;
        delete CardSelectFrm;
        delete BackSelectFrm;
        delete OptionsFrm;
        // Cleared so that the next TearDown cannot delete the same windows twice if its test
        // creates none.
        Form2 = nullptr;
        CardSFrm = nullptr;
        CardSelectFrm = nullptr;
        BackSelectFrm = nullptr;
        OptionsFrm = nullptr;
        // A global that outlives the windows; a card back picked in one test would otherwise be
        // the start of the next.
        ChosenBack = StartingBackNumber;
        // Left before workDir is destroyed, since some systems refuse to remove a directory that
        // is still current.
        QDir::setCurrent(startDir);
    }

    /// Creates the windows in start-up order and shows the options dialog.
    void Start() {
        // The constructor reads "QEM.INI", so a file written after this line is seen only when
        // Cancel reloads.
        OptionsFrm = new TOptionsFrm(&mainWindow);
        BackSelectFrm = new TBackSelectFrm(&mainWindow);
        CardSelectFrm = new TCardSelectFrm(&mainWindow);
        CardSFrm = new TCardSFrm(&mainWindow);
        CardSelectFrm->UsePicker(CardSFrm);
        Form2 = new TForm2(&mainWindow);
        // Comes after the choosers exist and before a button that opens one is pressed.
        OptionsFrm->UseChoosers(BackSelectFrm, CardSelectFrm, Form2);
        // Only the colour dialog is replaced here; a test that picks a picture sets OpenDialog
        // itself after Start().
        BackSelectFrm->ColorDialog1 = [this](QWidget*, const QColor& preset) {
            colourPresets.push_back(preset);
            return nextColour;
        };
        OptionsFrm->show();
    }

    template <class T = QWidget> T* Control(const char* name) { return Child<T>(OptionsFrm, name); }
    QCheckBox* Box(const char* name) { return Control<QCheckBox>(name); }
    void Press(const char* button) { Click(OptionsFrm, button); }

    /// Presses a dialog button that opens a modal window and runs the steps inside it.
    void PressAndUse(const char* button, const std::function<void(QWidget*)>& steps) {
        // Queued first, because the click does not return until the modal window it opened has
        // closed. The steps must therefore close that window themselves.
        WhenModal(steps);
        Press(button);
    }

    // Filled in as the fixture is constructed, before SetUp changes the current directory.
    QString startDir = QDir::currentPath();
    QTemporaryDir workDir;
    QWidget mainWindow;
    std::optional<QColor> nextColour;
    std::vector<QColor> colourPresets;
};

// Spelled out by hand and not built by ExpectedFile, so that the first test can check that helper
// against it.
constexpr const char* SavedDefaults =
    "[Options]\r\nSoundEffects=1\r\nStdProgBack=1\r\n"
    "StdCardBack=1\r\nStdPlScoreBack=1\r\nStdScoreBack=1\r\n"
    "StdCards=1\r\nCardAnims=1\r\n\r\n"
    "[Cards]\r\n1=1\r\n2=2\r\n3=3\r\n4=4\r\n5=5\r\n6=6\r\nB=63\r\n\r\n"
    "[Backs]\r\nProgBack=0\r\nCardBack=0\r\nPlScoreBack=0\r\n\r\n"
    "[Colors]\r\nProgBack=0\r\nScoreBack1=0\r\nScoreBack2=0\r\n\r\n"
    "[Files]\r\nProgBack=\r\nCardBack=\r\nPlScoreBack=\r\n\r\n";

TEST_F(OptionsWinTest, FirstShowingWithoutFileOkWritesTheDefaults) {
    Start();
    EXPECT_TRUE(OptionsFrm->windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(OptionsFrm->size(), QSize(589, 367));
    EXPECT_EQ(Control<QLabel>("Label3")->text(), "Score Background :");
    for (const char* box : {"UseSoundEffects", "UseStdBackgrounds", "UseStdCards", "UseCardAnims",
                            "StdProgBack", "StdScoreBack", "StdCardBack", "StdPlScoreBack"}) {
        EXPECT_TRUE(Box(box)->isChecked()) << box;
    }
    for (const char* disabled :
         {"ProgBackBtn", "ScoreBackBtn", "CardBackBtn", "PlScorBackBtn", "ChooseCardsBtn"}) {
        EXPECT_FALSE(Control(disabled)->isEnabled()) << disabled;
    }
    // The rows' "Standard" boxes can be used whenever their panel can.
    for (const char* enabled : {"StdProgBack", "StdScoreBack", "StdCardBack", "StdPlScoreBack"}) {
        EXPECT_TRUE(Control(enabled)->isEnabled()) << enabled;
    }
    EXPECT_TRUE(Control("Panel2")->isEnabled());
    EXPECT_EQ(Control("Panel2")->palette().color(QPalette::Window), QColor(0, 128, 0));

    Press("OkBtn");
    EXPECT_EQ(FileBytes(), SavedDefaults);
    // Ties the helper to the literal above; the other tests rely on it for their expected bytes.
    EXPECT_EQ(ExpectedFile(TSavedOptions{}), SavedDefaults);
    EXPECT_TRUE(OptionsFrm->isVisible());
}

TEST_F(OptionsWinTest, StandardBackgroundsOffAndOnSetsStandardColours) {
    Start();
    Box("UseStdBackgrounds")->click();
    // The panel is usable at the start although the box is checked; the box acts on it only when
    // it is clicked. This first click unchecks it, the next checks it and greys the panel.
    EXPECT_TRUE(Control("Panel2")->isEnabled());
    Box("UseStdBackgrounds")->click();
    EXPECT_FALSE(Control("Panel2")->isEnabled());
    // Grey, 128 in each byte: 128 + 128 * 256 + 128 * 65536 = 8421504.
    EXPECT_EQ(OptionsFrm->CardBackColor, 8421504u);
    EXPECT_EQ(OptionsFrm->PlScoreBackColor, 8421376u);

    Press("OkBtn");
    TSavedOptions expected;
    // Checking the box sets five colours, but only these three have a key in the file. The kinds
    // stay 0, as standard colours do not count as a choice made in the chooser.
    expected.ProgBackColor = 65535;
    expected.ScoreBackColor1 = 128;
    expected.ScoreBackColor2 = 128;
    EXPECT_EQ(FileBytes(), ExpectedFile(expected));
}

TEST_F(OptionsWinTest, StandardCardsTogglesTheCustomCardsButton) {
    TSavedOptions saved;
    saved.Cards = {7, 8, 9, 10, 11, 12};
    WriteSettings(saved);
    Start();
    EXPECT_EQ(OptionsFrm->Choices.Cards, saved.Cards);
    Box("UseStdCards")->click();
    EXPECT_TRUE(Control("ChooseCardsBtn")->isEnabled());
    // Unchecking the box keeps the loaded cards. Checking it again is what puts 1 to 6 back, so
    // the save below equals the defaults and 7 to 12 are gone.
    EXPECT_EQ(OptionsFrm->Choices.Cards, saved.Cards);
    Box("UseStdCards")->click();
    EXPECT_FALSE(Control("ChooseCardsBtn")->isEnabled());

    Press("OkBtn");
    EXPECT_EQ(FileBytes(), ExpectedFile(TSavedOptions{}));
}

TEST_F(OptionsWinTest, CancelWithoutFileRestoresEveryBoxAndCloses) {
    Start();
    Box("UseSoundEffects")->click();
    Box("UseCardAnims")->click();
    Box("UseStdCards")->click();
    // Set directly, without the card back chooser, to show that Cancel restores this field and not
    // just the boxes.
    OptionsFrm->Choices.CardBack = 55;
    Press("CancelBtn");
    EXPECT_FALSE(OptionsFrm->isVisible());
    for (const char* box : {"UseSoundEffects", "UseStdCards", "UseCardAnims"}) {
        EXPECT_TRUE(Box(box)->isChecked()) << box;
    }
    EXPECT_FALSE(Control("ChooseCardsBtn")->isEnabled());
    EXPECT_EQ(OptionsFrm->Choices.Cards, (std::array<std::uint8_t, 6>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(OptionsFrm->Choices.CardBack, 63);
    // The reload took the defaults for the absent file and did not create one.
    EXPECT_FALSE(QFile::exists(SettingsFileName));
}

TEST_F(OptionsWinTest, CancelWithProgramBackgroundNotStandardFreesItsButton) {
    Start();
    Box("UseStdBackgrounds")->click();
    Box("UseStdBackgrounds")->click();
    Box("UseStdBackgrounds")->click(); // Panel2 usable again, colours standard
    // Written behind the open dialog, so only the reload on Cancel can bring it in. Keys that are
    // absent count as their defaults, which is why the card row stays standard.
    WriteFile("[Options]\r\nStdProgBack=0\r\n");
    Press("CancelBtn");
    EXPECT_FALSE(Box("StdProgBack")->isChecked());
    EXPECT_TRUE(Control("ProgBackBtn")->isEnabled());
    EXPECT_FALSE(Control("CardBackBtn")->isEnabled());
    // Cancel reloads no background colours: yellow from the clicks above stays, though a fresh
    // read of this file would give 0.
    EXPECT_EQ(OptionsFrm->Choices.ProgBackColor, 65535u);
}

TEST_F(OptionsWinTest, SoundOffSavedThenCancelKeepsItOff) {
    Start();
    Box("UseSoundEffects")->click();
    Press("OkBtn");
    TSavedOptions expected;
    expected.SoundEffects = false;
    EXPECT_EQ(FileBytes(), ExpectedFile(expected));
    // Cancel goes back to the file as OK last wrote it, not to how the dialog looked when it was
    // shown.
    Press("CancelBtn");
    EXPECT_FALSE(OptionsFrm->isVisible());
    EXPECT_FALSE(Box("UseSoundEffects")->isChecked());
    EXPECT_FALSE(ReadSoundEffects());
}

// All rows share one chooser, which keeps its colour between showings. A row that confirms without
// choosing therefore takes over the colour of the row before it.
TEST_F(OptionsWinTest, ChooserRemembersItsColourFromRowToRow) {
    TSavedOptions expected;
    expected.StdProgBack = false;
    expected.StdCardBack = false;
    WriteSettings(expected);
    Start();
    EXPECT_TRUE(Control("ProgBackBtn")->isEnabled());
    nextColour = QColor(255, 0, 0);
    PressAndUse("ProgBackBtn", [](QWidget* chooser) {
        Click(chooser, "ColorBtn");
        Click(chooser, "Button3");
    });
    EXPECT_EQ(OptionsFrm->Choices.ProgBackColor, 255u);
    EXPECT_EQ(OptionsFrm->Choices.ProgBackKind, 1);

    // The second colour dialog counts as cancelled, so the 255 found below can come only from the
    // chooser's memory.
    nextColour.reset();
    PressAndUse("CardBackBtn", [](QWidget* chooser) {
        Click(chooser, "ColorBtn"); // shows the colour of the row before, then is cancelled
        Click(chooser, "Button3");
    });
    ASSERT_EQ(colourPresets.size(), 2u);
    EXPECT_EQ(colourPresets[1], QColor(255, 0, 0));
    EXPECT_EQ(OptionsFrm->CardBackColor, 255u);
    EXPECT_EQ(OptionsFrm->Choices.CardBackKind, 1);

    Press("OkBtn");
    expected.ProgBackKind = 1;
    expected.CardBackKind = 1;
    // CardBackColor is 255 as well but has no key in the file; of the card row's solid choice only
    // the kind is saved.
    expected.ProgBackColor = 255;
    EXPECT_EQ(FileBytes(), ExpectedFile(expected));
}

TEST_F(OptionsWinTest, ScoreRowSetsAndRestoresTheTwoColourMode) {
    WriteFile("[Options]\r\nStdScoreBack=0\r\n");
    Start();
    nextColour = QColor(0, 0, 255);
    PressAndUse("ScoreBackBtn", [](QWidget* chooser) {
        EXPECT_FALSE(Child<QWidget>(chooser, "PictureBack")->isEnabled());
        EXPECT_EQ(Child<QAbstractButton>(chooser, "BitmapBtn")->text(), "Choose Color 2...");
        Click(chooser, "ColorBtn");
        // Leaves by Button4, so the row must not take the blue, though the chooser itself keeps
        // it.
        Click(chooser, "Button4");
    });
    // The dialog has to end the two-colour mode after a cancelled choice too, or the next row
    // would open with "Picture" greyed.
    EXPECT_TRUE(Child<QWidget>(BackSelectFrm, "PictureBack")->isEnabled());
    EXPECT_EQ(Child<QAbstractButton>(BackSelectFrm, "BitmapBtn")->text(), "Choose Image...");
    EXPECT_EQ(OptionsFrm->Choices.ScoreBackColor1, 0u);

    PressAndUse("ScoreBackBtn", [](QWidget* chooser) { Click(chooser, "Button3"); });
    // OK without a new choice still delivers blue, 255 * 65536 = 16711680, remembered from the
    // cancelled showing before.
    EXPECT_EQ(OptionsFrm->Choices.ScoreBackColor1, 16711680u);
    EXPECT_EQ(OptionsFrm->Choices.ScoreBackColor2, 0u);
    EXPECT_TRUE(Child<QWidget>(BackSelectFrm, "PictureBack")->isEnabled());
}

// The whole way to a chosen background through the dialog's own controls.
TEST_F(OptionsWinTest, EveryBackgroundIsReachableFromTheDialog) {
    Start();
    // Set after Start(), which creates the chooser this hook belongs to.
    BackSelectFrm->OpenDialog = [](QWidget*, const QString&) {
        return std::optional<QString>(QStringLiteral("/pictures/felt.jpg"));
    };
    Box("UseStdBackgrounds")->click();
    Box("UseStdBackgrounds")->click();
    EXPECT_FALSE(Control("StdCardBack")->isEnabled()) << "greyed with its panel";
    // Third click: the first freed the panel, the second greyed it, and this one frees it again so
    // that the row boxes can be used.
    Box("UseStdBackgrounds")->click();
    ASSERT_TRUE(Control("StdCardBack")->isEnabled());
    Box("StdCardBack")->click();
    Box("StdScoreBack")->click();
    ASSERT_TRUE(Control("CardBackBtn")->isEnabled());
    PressAndUse("CardBackBtn", [](QWidget* chooser) {
        // "Solid" is still selected in a fresh chooser, so the picture button waits until
        // "Picture" is clicked.
        EXPECT_FALSE(Child<QWidget>(chooser, "BitmapBtn")->isEnabled());
        Child<QRadioButton>(chooser, "PictureBack")->click();
        Click(chooser, "BitmapBtn");
        Click(chooser, "Button3");
    });
    EXPECT_EQ(OptionsFrm->Choices.CardBackKind, 2);
    EXPECT_EQ(OptionsFrm->Choices.CardBackFile, "/pictures/felt.jpg");

    nextColour = QColor(0, 255, 0);
    PressAndUse("ScoreBackBtn", [](QWidget* chooser) {
        // In the score row this button picks the second colour and is usable whatever the radio
        // buttons say.
        ASSERT_TRUE(Child<QWidget>(chooser, "BitmapBtn")->isEnabled());
        Click(chooser, "BitmapBtn");
        Click(chooser, "Button3");
    });
    // Green is the second byte: 255 * 256 = 65280.
    EXPECT_EQ(OptionsFrm->Choices.ScoreBackColor2, 65280u);

    Press("OkBtn");
    const TSavedOptions saved = ReadSettings();
    EXPECT_FALSE(saved.StdCardBack);
    EXPECT_FALSE(saved.StdScoreBack);
    // The row that was not touched stays standard, so opening the panel alone changes no row.
    EXPECT_TRUE(saved.StdProgBack);
    EXPECT_EQ(saved.CardBackFile, "/pictures/felt.jpg");
    EXPECT_EQ(saved.ScoreBackColor2, 65280u);
}

TEST_F(OptionsWinTest, CustomCardsStartFromTheSavedOnes) {
    TSavedOptions saved;
    saved.StdCards = false;
    saved.Cards = {7, 8, 9, 10, 11, 12};
    WriteSettings(saved);
    Start();
    ASSERT_TRUE(Control("ChooseCardsBtn")->isEnabled());
    // Two modal windows are nested here: the six-card window, and the picker its Button1 opens.
    // The picker's steps are queued inside the outer ones, just before that click, so that they
    // meet the picker and not the outer window.
    PressAndUse("ChooseCardsBtn", [](QWidget* six) {
        // The window does not read the file itself; the dialog hands it the loaded cards when it
        // is first opened.
        EXPECT_EQ(CardSelectFrm->CardSlots, (std::array<std::uint8_t, 6>{7, 8, 9, 10, 11, 12}));
        WhenModal([](QWidget* picker) {
            Child<QComboBox>(picker, "FaceSelect")->setCurrentIndex(4);
            Child<QComboBox>(picker, "SuitSelect")->setCurrentIndex(2);
            Click(picker, "Button1");
        });
        Click(six, "Button1");
        Click(six, "Button7");
    });
    Press("OkBtn");
    // Face index 4 with suit index 2 comes back as card 31 and replaces the first card only; 8 to
    // 12 must be written unchanged.
    saved.Cards[0] = 31;
    EXPECT_EQ(FileBytes(), ExpectedFile(saved));
}

TEST_F(OptionsWinTest, CardBackStartsFromTheSavedOne) {
    TSavedOptions expected;
    expected.CardBack = 60;
    WriteSettings(expected);
    Start();
    std::int32_t marked = 0;
    PressAndUse("CardBacksBtn", [&marked](QWidget* chooser) {
        // Read while the chooser is open, to see which back it marks on its first use. The check
        // follows once it has closed.
        marked = Form2->MarkedBack();
        chooser->close(); // the close box picks nothing
    });
    EXPECT_EQ(marked, 60);
    EXPECT_EQ(OptionsFrm->Choices.CardBack, 60);
    PressAndUse("CardBacksBtn", [](QWidget* chooser) {
        // The click on the picture both picks back 53 and closes the chooser; no OK button
        // follows.
        QTest::mouseClick(Child<QWidget>(chooser, "Image1"), Qt::LeftButton, {}, QPoint(5, 5));
    });
    EXPECT_EQ(OptionsFrm->Choices.CardBack, 53);
    Press("OkBtn");
    expected.CardBack = 53;
    EXPECT_EQ(FileBytes(), ExpectedFile(expected));
}

// A directory in the file's place cannot be read or written, whoever runs the program.
TEST_F(OptionsWinTest, UnusableFileShowsTheErrorBoxAndKeepsTheDialog) {
    // Made before Start(), so the constructor meets it too and falls back to the defaults without
    // an error box.
    ASSERT_TRUE(QDir().mkdir(SettingsFileName));
    Start();
    EXPECT_TRUE(Box("UseSoundEffects")->isChecked());
    Box("UseSoundEffects")->click();
    QString shown;
    const auto closeErrorBox = [&shown](QWidget* box) {
        auto* message = qobject_cast<QMessageBox*>(box);
        ASSERT_NE(message, nullptr);
        // The text is copied before the click, which closes the box and may end its life.
        shown = message->text();
        message->button(QMessageBox::Ok)->click();
    };
    PressAndUse("OkBtn", closeErrorBox);
    EXPECT_TRUE(shown.contains(SettingsFileName)) << shown.toStdString();
    EXPECT_TRUE(OptionsFrm->isVisible());

    // Emptied so that the second check cannot pass on the text left by the failed save.
    shown.clear();
    PressAndUse("CancelBtn", closeErrorBox);
    EXPECT_TRUE(shown.contains(SettingsFileName)) << shown.toStdString();
    EXPECT_TRUE(OptionsFrm->isVisible());
    // A failed reload changes no box: sound stays off as clicked, not back on as by default.
    EXPECT_FALSE(Box("UseSoundEffects")->isChecked());
}

// An unreadable file must not trap the user in the dialog. After the failed reload the dialog
// stays open and unchanged; then Cancel, now "Close", or Escape closes it without reloading and
// without a second error box. What the dialog shows and the file both stay as they were.
class OptionsWayOutTest : public OptionsWinTest, public testing::WithParamInterface<bool> {};

TEST_P(OptionsWayOutTest, UnreadableFileLeavesAWayOutThatLosesNothing) {
    const bool byEscape = GetParam();
    ASSERT_TRUE(QDir().mkdir(SettingsFileName));
    Start();
    // Moves one box away from its default, so that a reload or a reset to defaults would show in
    // the checks below.
    Box("UseSoundEffects")->click();
    int errorBoxes = 0;
    const auto closeErrorBox = [&errorBoxes](QWidget* box) {
        ++errorBoxes;
        auto* message = qobject_cast<QMessageBox*>(box);
        ASSERT_NE(message, nullptr);
        message->button(QMessageBox::Ok)->click();
    };
    // The first Cancel tries the reload, fails and reports it once; only after that does the
    // dialog offer to close without reloading.
    PressAndUse("CancelBtn", closeErrorBox);
    ASSERT_EQ(errorBoxes, 1);
    ASSERT_TRUE(OptionsFrm->isVisible());
    EXPECT_FALSE(Box("UseSoundEffects")->isChecked());
    EXPECT_EQ(Control<QPushButton>("CancelBtn")->text().toStdString(), "Close");

    // Any box that comes up now is one too many; it is closed so that the test goes on.
    QTimer::singleShot(0, qApp, [&] {
        // If a second box opened, its own event loop would run this and close it, and the click or
        // key press below could return. Otherwise it runs in processEvents() and finds nothing
        // modal.
        if (QWidget* modal = QApplication::activeModalWidget()) {
            closeErrorBox(modal);
        }
    });
    if (byEscape) {
        QTest::keyClick(OptionsFrm, Qt::Key_Escape);
    } else {
        Press("CancelBtn");
    }
    // Lets the timer fire while the local variables it captured by reference still exist.
    QCoreApplication::processEvents();
    EXPECT_EQ(errorBoxes, 1);
    EXPECT_FALSE(OptionsFrm->isVisible());
    EXPECT_FALSE(Box("UseSoundEffects")->isChecked());
    EXPECT_TRUE(QFileInfo(SettingsFileName).isDir());

    // The next showing starts with the plain Cancel again, and Escape does nothing.
    OptionsFrm->show();
    // Showing the dialog again withdraws the offer, so Cancel will once more try to reload and
    // Escape is ignored.
    EXPECT_EQ(Control<QPushButton>("CancelBtn")->text().toStdString(), "Cancel");
    QTest::keyClick(OptionsFrm, Qt::Key_Escape);
    EXPECT_TRUE(OptionsFrm->isVisible());
}

// Bool() yields false and true: false leaves by the button, true by Escape.
INSTANTIATE_TEST_SUITE_P(WaysOut, OptionsWayOutTest, testing::Bool(),
                         [](const auto& info) { return info.param ? "Escape" : "CloseButton"; });

} // namespace
