// Options, Environment: the options dialog opens from the menu, and once it has closed the main
// window knows the sound setting that was saved.
#include "ui/mainwindow/Mainwin.h"
#include "ui/tests/MainWindowFixture.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

class OptionsMenuTest : public MainWindowInFolderTest {
protected:
    // Opens Options, Environment; in the dialog sets "Sound Effects", presses OK, then Cancel.
    void SaveSoundSetting(bool on) {
        // The action below runs while trigger() is still blocked in the dialog, so it can use the
        // locals by reference. If no dialog opens, this stays false and the check at the end
        // fails.
        bool seen = false;
        driver.OnOtherDialog([&](QWidget& dialog) {
            seen = dialog.objectName() == "OptionsFrm";
            auto* sound = dialog.findChild<QCheckBox*>("UseSoundEffects");
            // A click toggles the box, so it is made only when the state differs.
            if (sound->isChecked() != on) {
                // The point lies near the left edge, on the check mark, because the widget's
                // centre may fall outside the area that reacts to clicks.
                QTest::mouseClick(sound, Qt::LeftButton, {}, QPoint(5, sound->height() / 2));
            }
            QTest::mouseClick(dialog.findChild<QPushButton*>("OkBtn"), Qt::LeftButton);
            QTest::mouseClick(dialog.findChild<QPushButton*>("CancelBtn"), Qt::LeftButton);
        });
        Child<QAction>(MainFrm, "Environment1")->trigger();
        EXPECT_TRUE(seen) << "the options dialog opened";
    }

    QString SavedFile() const {
        // A file that cannot be opened gives an empty text, so a check for a setting in it fails.
        QFile file(QDir(workDir.path()).filePath("QEM.INI"));
        return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()) : QString();
    }
};

} // namespace

TEST_F(OptionsMenuTest, ClosingTheDialogRereadsTheSavedSoundSetting) {
    EXPECT_TRUE(MainFrm->SoundOn()) << "read at start-up, where a missing file means on";

    SaveSoundSetting(false);
    EXPECT_TRUE(SavedFile().contains("SoundEffects=0\r\n"));
    EXPECT_FALSE(MainFrm->SoundOn());

    // Switching back on shows that the window follows the file in both directions.
    SaveSoundSetting(true);
    EXPECT_TRUE(SavedFile().contains("SoundEffects=1\r\n"));
    EXPECT_TRUE(MainFrm->SoundOn());
    EXPECT_TRUE(driver.TakeBoxes().empty());
}

TEST_F(OptionsMenuTest, MissingSettingsFileReadsAsSoundOn) {
    driver.OnOtherDialog([](QWidget& dialog) {
        QTest::mouseClick(dialog.findChild<QPushButton*>("CancelBtn"), Qt::LeftButton);
    });
    Child<QAction>(MainFrm, "Environment1")->trigger();
    EXPECT_TRUE(MainFrm->SoundOn());
    // Opening the dialog and cancelling it must not write the defaults out.
    EXPECT_FALSE(QFile::exists(QDir(workDir.path()).filePath("QEM.INI")));
}
