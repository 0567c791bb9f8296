// Test entry point for suites that need a Qt application (pictures, windows, dialogs).
// The suites run on Qt's offscreen platform unless the environment picks another one.
#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // The program keeps files in the user's folders (a game left open at closing, the records);
    // the suites give it folders of their own, never the real ones. A suite that looks at the
    // records points XDG_DATA_HOME at a folder of its own.
    QTemporaryDir userFolders;
    if (!userFolders.isValid()) {
        return 1;
    }
    qputenv("XDG_DATA_HOME", QFile::encodeName(userFolders.path() + "/data"));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(userFolders.path() + "/config"));
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
