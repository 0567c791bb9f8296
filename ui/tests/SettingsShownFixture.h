// Fixture of the suites that check how the settings show: each test writes its "QEM.INI" into
// a fresh current directory and then starts the program, with the built card library open.
#pragma once

#include "ui/tests/MainWindowFixture.h"

#include "settings/QemSettings.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>

class QLabel;
class QWidget;

class SettingsShownTest : public MainWindowTest {
protected:
    void SetUp() override;
    void TearDown() override;

    /// Saves the settings and starts the program as main does.
    void Start(const TSavedOptions& saved);
    /// Ends the program and starts it again in the same directory.
    void Restart();
    static void OpenBuiltCardLibrary();

    /// A path in the test's directory.
    QString PathOf(const QString& name) const { return QDir(workDir.path()).filePath(name); }
    /// The colour the widget shows at a point, as drawn on screen.
    static QColor ShownColor(QWidget& widget, QPoint point);
    /// The picture a card label shows.
    static QImage Shown(const QLabel& card);
    /// A card picture from the library, in the form Shown gives.
    static QImage Library(int number);

    bool started = false;
};
