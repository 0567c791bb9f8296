// The cost of one "Throw Cards": the deal, the scoring and the redraw of the main window.
#include "cards/Mostrels.h"
#include "engine/GameSyst.h"
#include "platform/AppErrorBox.h"
#include "ui/app/AppForms.h"
#include "ui/mainwindow/Mainwin.h"
#include "ui/modules/SoundEffects.h"

#include <QApplication>
#include <QPushButton>
#include <QTimer>

#include <benchmark/benchmark.h>

namespace {

// Five Aces every time: every throw scores and holds all five cards, so the next throw deals
// all five again and no message box ever stops the loop.
void BM_ThrowCards(benchmark::State& state) {
    SetDrawSource([] { return 0; });
    // The new game's turn box is answered as soon as it shows.
    QTimer::singleShot(0, [] {
        if (QWidget* box = QApplication::activeModalWidget()) {
            box->close();
        }
    });
    MainFrm->TurnFlow().Start(
        2, PackNames(QStringLiteral("Ann"), QStringLiteral("Bob"), QString(), QString()));
    state.counters["pictures"] = CardLibHandle != nullptr ? 1 : 0;
    auto* throwCards = MainFrm->findChild<QPushButton*>(QStringLiteral("ThrowCardsBtn"));
    for (auto _ : state) {
        throwCards->click();
        MainFrm->repaint();
    }
    benchmark::DoNotOptimize(MainFrm->TurnFlow().Pot());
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
    // The throws sound as in the program, through the sound module beside it.
    MainFrm->UseSoundPlayer(MakeModuleSoundPlayer(SOUND_MODULE_PATH, &ShowAppError));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    DestroyForms();
    return 0;
}
