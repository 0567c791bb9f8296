/*
 * Starts the program in a directory of the test's own and hands back what its widgets draw as
 * comparable images. SetUp leaves out the base fixture's, because Start must write the settings
 * before the program comes up. Shown and Library convert to one pixel format, so their images can
 * be compared directly.
 */
#include "ui/tests/SettingsShownFixture.h"

#include "cards/Mostrels.h"
#include "ui/app/AppForms.h"
#include "ui/mainwindow/Mainwin.h"

#include <QLabel>

void SettingsShownTest::SetUp() {
    ASSERT_TRUE(workDir.isValid());
    ASSERT_TRUE(QDir::setCurrent(workDir.path()));
}

// Start-up looks for the library beside the program; the tests open the built one.
void SettingsShownTest::OpenBuiltCardLibrary() {
    if (CardLibHandle == nullptr) {
        ASSERT_TRUE(OpenCardLib(MOSTREL_LIBRARY_PATH));
    }
}

void SettingsShownTest::TearDown() {
    // A test that did not call Start has no running program to end.
    if (started) {
        MainWindowTest::TearDown();
    }
    QDir::setCurrent(startDir);
}

void SettingsShownTest::Start(const TSavedOptions& saved) {
    WriteSettings(saved);
    MainWindowTest::SetUp();
    started = true;
    OpenBuiltCardLibrary();
}

void SettingsShownTest::Restart() {
    DestroyForms();
    StartApplication();
    // The forms are new, so the player must be set again; it goes on filling the same log.
    MainFrm->UseSoundPlayer(std::make_unique<RecordingSoundPlayer>(sounds));
    OpenBuiltCardLibrary();
}

QColor SettingsShownTest::ShownColor(QWidget& widget, QPoint point) {
    return widget.grab().toImage().pixelColor(point);
}

QImage SettingsShownTest::Shown(const QLabel& card) {
    return card.pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
}

QImage SettingsShownTest::Library(int number) {
    const QImage picture = LoadCardBitmap(number).toImage().convertToFormat(QImage::Format_ARGB32);
    EXPECT_FALSE(picture.isNull()) << "card picture " << number;
    return picture;
}
