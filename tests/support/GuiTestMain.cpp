// Test entry point for suites that need a Qt application (pictures, windows, dialogs).
// The suites run on Qt's offscreen platform unless the environment picks another one.
#include <QApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // The program keeps files in the user's folders (a game left open at closing); the suites
    // give it folders of their own, never the real ones.
    QTemporaryDir userFolders;
    qputenv("XDG_DATA_HOME", (userFolders.path() + "/data").toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (userFolders.path() + "/config").toLocal8Bit());
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
