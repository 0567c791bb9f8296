// Jorvalen: a score-keeping card game for two to four players at one computer.
#include "diagnostics/SettingsLog.h"
#include "ui/app/AppForms.h"
#include "ui/app/AppLanguage.h"
#include "ui/commandline/CommandLine.h"
#include "ui/mainwindow/Mainwin.h"

#include <QApplication>
#include <QDir>
#include <QTimer>

int main(int argc, char** argv) {
    // Read before the window system is asked for anything, so that --help, --version and a
    // mistake are answered on a text console too and never open a window.
    const QStringList arguments = ProgramArguments(argc, argv);
    const QByteArrayList bytes = ArgumentBytes(argc, argv);
    const TCommandLine line = ReadCommandLine(arguments, bytes);
    if (line.Action != TCommandLine::TAction::Play) {
        // Answered in the player's language: an application object without a window system
        // holds the translations, and the line is read again to word it in them.
        const QCoreApplication answering(argc, argv);
        if (!line.SettingsFolder.isEmpty() && QDir(line.SettingsFolder).exists()) {
            QDir::setCurrent(line.SettingsFolder);
        }
        UseChosenLanguage();
        return TellCommandLine(ReadCommandLine(arguments));
    }
    // From the desktop menu the settings live in the user's configuration folder; the game file
    // was made absolute before the folder changes.
    if (QString reason;
        !line.SettingsFolder.isEmpty() && !EnterSettingsFolder(line.SettingsFolder, reason)) {
        const QCoreApplication answering(argc, argv);
        UseChosenLanguage();
        return TellNoSettingsFolder(line.SettingsFolder, reason);
    }
    LogSettingsFile();
    QApplication app(argc, argv);
    // The desktop shows the window under its menu entry's name and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(JORVALEN_APP_ID));
    // Before any window is made, so that each is made in the chosen language.
    UseChosenLanguage();
    StartApplication();
    if (!line.GameFile.isEmpty()) {
        // Opened once the window stands, so that a box about a bad file shows over it.
        QTimer::singleShot(0, MainFrm, [file = line.GameFile, bytes = line.GameFileBytes] {
            MainFrm->OpenGameFile(file, bytes);
        });
    }
    const int result = QApplication::exec();
    DestroyForms();
    return result;
}
