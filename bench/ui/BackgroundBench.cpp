// Start-up with a large photo (7000 x 7000 pixels) as the picture of all three background
// layers, and applying the settings again as every close of the options dialog does. The
// counters give the process's peak resident memory while the measured code ran.
#include "settings/QemSettings.h"
#include "ui/app/AppForms.h"
#include "ui/mainwindow/Mainwin.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <string>

namespace {

constexpr int PhotoSide = 7000;

// A gradient with fine noise, so the JPEG holds about as much detail as a camera photo.
QImage MakePhoto() {
    QImage photo(PhotoSide, PhotoSide, QImage::Format_RGB32);
    std::uint32_t noise = 12345;
    for (int y = 0; y < PhotoSide; ++y) {
        auto* line = reinterpret_cast<QRgb*>(photo.scanLine(y));
        for (int x = 0; x < PhotoSide; ++x) {
            noise = noise * 1664525u + 1013904223u;
            const int grain = static_cast<int>(noise >> 28) - 8;
            line[x] =
                qRgb(qBound(0, x * 255 / PhotoSide + grain, 255),
                     qBound(0, y * 255 / PhotoSide + grain, 255), qBound(0, 128 + grain, 255));
        }
    }
    return photo;
}

// Forgets the peak so far: from now on VmHWM reports the peak since this moment.
void ResetPeakMemory() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

double PeakMemoryMiB() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmHWM:", 0) == 0) {
            return std::stod(line.substr(6)) / 1024.0;
        }
    }
    return -1;
}

// The settings of the three layers, with `files` different photos (1: the same on all three).
void ChoosePhotos(int files) {
    const QString names[] = {QStringLiteral("photo1.jpg"), QStringLiteral("photo2.jpg"),
                             QStringLiteral("photo3.jpg")};
    TSavedOptions options;
    options.StdProgBack = options.StdCardBack = options.StdPlScoreBack = false;
    options.ProgBackKind = options.CardBackKind = options.PlScoreBackKind = 2;
    options.ProgBackFile = QDir::current().filePath(names[0]).toStdString();
    options.CardBackFile = QDir::current().filePath(names[(files > 1) ? 1 : 0]).toStdString();
    options.PlScoreBackFile = QDir::current().filePath(names[(files > 2) ? 2 : 0]).toStdString();
    WriteSettings(options);
}

// The program's start-up up to the shown main window, then its end.
void BM_StartUpWithLargeBackgrounds(benchmark::State& state) {
    ChoosePhotos(static_cast<int>(state.range(0)));
    double peak = 0;
    for (auto _ : state) {
        ResetPeakMemory();
        StartApplication();
        QApplication::processEvents();
        state.PauseTiming();
        peak = std::max(peak, PeakMemoryMiB());
        DestroyForms();
        state.ResumeTiming();
    }
    state.counters["peak_MiB"] = peak;
}
BENCHMARK(BM_StartUpWithLargeBackgrounds)
    ->Arg(1)
    ->Arg(3)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// What every close of the options dialog costs: the settings are read and shown again.
void BM_ApplySettingsAgain(benchmark::State& state) {
    ChoosePhotos(3);
    StartApplication();
    QApplication::processEvents();
    ResetPeakMemory();
    for (auto _ : state) {
        MainFrm->ApplySettings();
    }
    state.counters["peak_MiB"] = PeakMemoryMiB();
    DestroyForms();
}
BENCHMARK(BM_ApplySettingsAgain)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    QTemporaryDir folder;
    if (!folder.isValid() || !QDir::setCurrent(folder.path())) {
        return 1;
    }
    {
        const QImage photo = MakePhoto();
        for (const char* name : {"photo1.jpg", "photo2.jpg", "photo3.jpg"}) {
            if (!photo.save(QString::fromLatin1(name), "JPG", 90)) {
                return 1;
            }
        }
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
