// Start-up probe: performs the program's own start-up, then reports when the main window was
// first painted and how much memory the process holds at that moment, and exits.
#include "bench/ui/FirstPaintProbe.h"
#include "ui/app/AppForms.h"
#include "ui/mainwindow/Mainwin.h"

int main(int argc, char** argv) {
    const auto mainStart = std::chrono::steady_clock::now();
    QApplication app(argc, argv);
    FirstPaintProbe probe(mainStart);
    app.installEventFilter(&probe);
    StartApplication();
    probe.Watch(MainFrm);
    const int result = QApplication::exec();
    DestroyForms();
    return result;
}
