// The cost of one "Throw Cards": the deal, the scoring and the redraw of the main window.
#include "AppForms.h"
#include "GameSyst.h"
#include "Mainwin.h"
#include "Mostrels.h"

#include <QApplication>

#include <benchmark/benchmark.h>

namespace {

// Five Aces every time: every throw scores and holds all five cards, so the next throw deals
// all five again and no message box ever stops the loop.
void BM_ThrowCards(benchmark::State& state) {
    SetDrawSource([] { return 0; });
    NewGame(2, PackNames(QStringLiteral("Ann"), QStringLiteral("Bob"), QString(), QString()));
    for (int k = 1; k <= HandSize; ++k) {
        MainFrm->Hand[k] = TCardSlot{1, 0};
    }
    MainFrm->ThrowCardsBtn->setEnabled(true);
    state.counters["pictures"] = CardLibHandle != nullptr ? 1 : 0;
    for (auto _ : state) {
        MainFrm->PointsToAdd = 0;
        MainFrm->ThrowCardsBtn->click();
        MainFrm->repaint();
    }
    benchmark::DoNotOptimize(MainFrm->PointsToAdd);
    SetDrawSource({});
}
BENCHMARK(BM_ThrowCards)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    StartApplication();
    if (CardLibHandle == nullptr) {
        OpenCardLib(MOSTREL_LIBRARY_PATH);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    DestroyForms();
    return 0;
}
