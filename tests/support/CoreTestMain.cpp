// Test entry point for suites that need Qt's event loop but no window (the game session): a core
// application, and folders of their own in place of the user's.
#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    QTemporaryDir userFolders;
    if (!userFolders.isValid()) {
        return 1;
    }
    qputenv("XDG_DATA_HOME", QFile::encodeName(userFolders.path() + "/data"));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(userFolders.path() + "/config"));
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
