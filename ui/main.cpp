// Jorvalen: a score-keeping card game for two to four players at one computer.
#include "AppForms.h"
#include "SettingsLog.h"

#include <QApplication>

int main(int argc, char** argv) {
    LogSettingsFile();
    QApplication app(argc, argv);
    StartApplication();
    const int result = QApplication::exec();
    DestroyForms();
    return result;
}
