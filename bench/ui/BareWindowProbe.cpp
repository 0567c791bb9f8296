// The yardstick of the start-up probe: a bare Qt main window of the game's size with one label,
// reporting its first paint the same way.
#include "bench/ui/FirstPaintProbe.h"

#include <QLabel>
#include <QMainWindow>

int main(int argc, char** argv) {
    const auto mainStart = std::chrono::steady_clock::now();
    QApplication app(argc, argv);
    FirstPaintProbe probe(mainStart);
    app.installEventFilter(&probe);
    QMainWindow window;
    window.setCentralWidget(new QLabel(QStringLiteral("Jorvalen")));
    window.resize(862, 485);
    probe.Watch(&window);
    window.show();
    return QApplication::exec();
}
