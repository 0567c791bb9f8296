// Reports a window's first paint: when it happened and how much memory the process holds then,
// as one line on standard output, and quits the application.
// Output: shown_realtime_ns=<wall clock> main_to_shown_us=<from main> vmrss_kb=<RSS>
// With PROBE_SMAPS=<file> set, the process's memory map with each mapping's resident size is
// copied to that file too, to see where the memory goes.
#pragma once

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

inline long ResidentKilobytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmRSS:", 0) == 0) {
            return std::stol(line.substr(6));
        }
    }
    return -1;
}

// Waits for the window's first paint, then reports once the paint has finished.
class FirstPaintProbe : public QObject {
public:
    explicit FirstPaintProbe(std::chrono::steady_clock::time_point mainStart)
        : mainStart_(mainStart) {}

    /// The window whose first paint counts; set before the event loop runs.
    void Watch(QWidget* window) { window_ = window; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == window_ && event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            QTimer::singleShot(0, this, &FirstPaintProbe::Report);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void Report() {
        using namespace std::chrono;
        const auto wall = duration_cast<nanoseconds>(system_clock::now().time_since_epoch());
        const auto sinceMain = duration_cast<microseconds>(steady_clock::now() - mainStart_);
        std::printf("shown_realtime_ns=%lld main_to_shown_us=%lld vmrss_kb=%ld\n",
                    static_cast<long long>(wall.count()), static_cast<long long>(sinceMain.count()),
                    ResidentKilobytes());
        std::fflush(stdout);
        if (const char* out = std::getenv("PROBE_SMAPS")) {
            std::ifstream in("/proc/self/smaps");
            std::ofstream(out) << in.rdbuf();
        }
        QApplication::quit();
    }

    std::chrono::steady_clock::time_point mainStart_;
    QPointer<QWidget> window_;
    bool seen_ = false;
};
