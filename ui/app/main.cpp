// Jorvalen: a score-keeping card game for two to four players at one computer.
#include "diagnostics/SettingsLog.h"
#include "ui/app/AppForms.h"
#include "ui/app/AppLanguage.h"
#include "ui/commandline/CommandLine.h"
#include "ui/mainwindow/Mainwin.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char** argv) {
    // Read before the window system is asked for anything, so that --help, --version and a
    // mistake are answered on a text console too and never open a window.
    const TCommandLine line =
        ReadCommandLine(ProgramArguments(argc, argv), ArgumentBytes(argc, argv));
    if (line.Action != TCommandLine::TAction::Play) {
        return TellCommandLine(line);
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
