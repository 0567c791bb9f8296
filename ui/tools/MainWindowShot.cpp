// Screenshot tool for the README: starts the game exactly as the program does (settings from
// QEM.INI in the current folder), plays a fixed opening through the real buttons and saves a
// picture of the main window, or of the whole screen in one of the scenes below, window-manager
// frames included when there is a window manager. scripts/screenshots.sh runs it under Xvfb.
//   ui_screenshot <output.png>
//   ui_screenshot --screen long-game|options|card-back|card-picker|hint|statistics <output.png>
#include "AppForms.h"
#include "GameSyst.h"
#include "Mainwin.h"
#include "MsgForm.h"
#include "StartWin.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include <cstdio>
#include <deque>
#include <functional>

namespace {

// The cards of the opening, dealt in order instead of drawing at random.
std::deque<int> deal = {
    1, 1, 1, 5, 3, // Ann: three Aces and a Five, 105
    6, 6, 6, 2, 5, // Bob: three Sixes and a Five, 65
    5, 5, 5, 1, 4, // Cy: three Fives and an Ace, 60
    2, 2, 2, 2, 1, // Ann: four Twos and an Ace, 50
    1, 3, 4, 6, 2, // Bob: a single Ace, 10 left in the pot
};

const QString ZeroThrowMessage = QStringLiteral("You scored zero. You got a minus");

// Time for a window manager to map and frame a window before the screen is taken.
constexpr int SettleMs = 700;

QString output;
int result = 0;
// In the long game, the zero-throw box that ends it is photographed instead of answered.
bool shootZeroThrow = false;
// The hint's scene is a two-player game, where the hint weighs chances to win.
bool twoPlayers = false;
bool shooting = false;

// A command or button of the main window, found by its object name.
template <class T> T* MainControl(const char* name) {
    return MainFrm->findChild<T*>(QString::fromLatin1(name));
}

void ShootScreenAndQuit() {
    QTimer::singleShot(SettleMs, [] {
        if (!QGuiApplication::primaryScreen()->grabWindow(0).save(output, "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(output));
            result = 1;
        }
        // Leaves every event loop, the open dialogs' too, which a plain quit would not close.
        QCoreApplication::exit(result);
    });
}

// Answers the program's modal windows: three players for the new game, OK for every message.
void AnswerModal() {
    QWidget* modal = QApplication::activeModalWidget();
    if (shooting) {
        return;
    }
    if (auto* dialog = qobject_cast<TStartGameFrm*>(modal)) {
        dialog->SetNumOfPlayersIndex(twoPlayers ? 0 : 1);
        dialog->findChild<QLineEdit*>(QStringLiteral("Name1"))->setText(QStringLiteral("Ann"));
        dialog->findChild<QLineEdit*>(QStringLiteral("Name2"))->setText(QStringLiteral("Bob"));
        dialog->findChild<QLineEdit*>(QStringLiteral("Name3"))->setText(QStringLiteral("Cy"));
        dialog->findChild<QPushButton*>(QStringLiteral("Button1"))->click();
    } else if (auto* box = qobject_cast<TMessageFrm*>(modal)) {
        if (shootZeroThrow &&
            box->findChild<QLabel*>(QStringLiteral("MsgLbl"))->text() == ZeroThrowMessage) {
            shooting = true;
            ShootScreenAndQuit();
            return;
        }
        box->findChild<QPushButton*>(QStringLiteral("Button1"))->click();
    }
}

void PlayOpening() {
    MainControl<QAction>("New1")->trigger();
    for (int turn = 0; turn < 5; ++turn) {
        MainControl<QPushButton>("ThrowCardsBtn")->click();
        if (turn < 4) {
            MainControl<QPushButton>("AddScoreBtn")->click();
        }
    }
}

// Rounds of three turns after the opening, enough to fill the grid beyond its visible rows.
// Each player banks a single Five while that keeps them below the second gate, and throws
// nothing otherwise; the game's own penalties add rows of their own.
void PlayLongGame() {
    for (int turn = 0; turn < 3 * 20; ++turn) {
        if (GetScore(GetCurPlayer()) + 5 < 200) {
            deal.insert(deal.end(), {5, 2, 3, 4, 6});
            MainControl<QPushButton>("ThrowCardsBtn")->click();
            MainControl<QPushButton>("AddScoreBtn")->click();
        } else {
            deal.insert(deal.end(), {2, 3, 4, 6, 2});
            MainControl<QPushButton>("ThrowCardsBtn")->click();
        }
    }
    shootZeroThrow = true;
    deal.insert(deal.end(), {2, 3, 4, 6, 2});
    MainControl<QPushButton>("ThrowCardsBtn")->click();
}

// Ann and Bob bank one turn each; Ann's next throw scores with all five cards, so the hint
// shows a fresh throw, a bank the gates accept and the Expert's chances.
void PlayHintOpening() {
    deal = {1, 1, 1, 5, 3, 6, 6, 6, 2, 5, 2, 2, 2, 2, 1};
    MainControl<QAction>("New1")->trigger();
    for (int turn = 0; turn < 3; ++turn) {
        MainControl<QPushButton>("ThrowCardsBtn")->click();
        if (turn < 2) {
            MainControl<QPushButton>("AddScoreBtn")->click();
        }
    }
}

// A whole game of three after the opening, dealt by the program's own generator from a fixed
// seed: each player banks once the pot is worth it, so the chart shows banks, losses and a win.
void PlayWholeGame() {
    PlayOpening();
    MainControl<QPushButton>("AddScoreBtn")->click();
    SetDrawSource({});
    SeedRandom(11);
    for (int command = 0; command < 2000 && MainFrm->TurnFlow().Phase() != TPhase::GameWon;
         ++command) {
        const TTurnFlow& flow = MainFrm->TurnFlow();
        const TSubmitResult verdict = flow.BankVerdictNow();
        const bool accepted = verdict == SubmitOk || verdict == SubmitWin;
        if (flow.CanBank() && accepted && (flow.Pot() >= 250 || flow.FreeCards() <= 2)) {
            MainControl<QPushButton>("AddScoreBtn")->click();
        } else {
            MainControl<QPushButton>("ThrowCardsBtn")->click();
        }
    }
}

// Clicks a button or check box of the window that is modal now; the click may open a window of its
// own.
void ClickInModal(const char* button) {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr) {
        std::fprintf(stderr, "no window is open for %s\n", button);
        result = 1;
        QApplication::quit();
        return;
    }
    modal->findChild<QAbstractButton*>(QString::fromLatin1(button))->click();
}

// Runs the steps one after the other, each once the window before it has settled.
void RunSteps(std::deque<std::function<void()>> steps) {
    if (steps.empty()) {
        return;
    }
    auto step = std::move(steps.front());
    steps.pop_front();
    QTimer::singleShot(SettleMs, [step = std::move(step), steps = std::move(steps)]() mutable {
        // The next step is queued first: a step may open a modal window and wait in it.
        RunSteps(std::move(steps));
        step();
    });
}

bool StartScene(const QString& scene) {
    const auto options = [] { MainControl<QAction>("Environment1")->trigger(); };
    if (scene == QLatin1String("long-game")) {
        QTimer::singleShot(200, [] {
            PlayOpening();
            MainControl<QPushButton>("AddScoreBtn")->click();
            PlayLongGame();
        });
    } else if (scene == QLatin1String("hint")) {
        twoPlayers = true;
        RunSteps({PlayHintOpening, [] { MainControl<QAction>("Hint1")->trigger(); },
                  ShootScreenAndQuit});
    } else if (scene == QLatin1String("statistics")) {
        // The game runs inside one step: its boxes are answered while it plays, and the window
        // opens once the game is over.
        QTimer::singleShot(200, [] {
            PlayWholeGame();
            MainControl<QAction>("Statistics1")->trigger();
            ShootScreenAndQuit();
        });
    } else if (scene == QLatin1String("options")) {
        RunSteps({options, ShootScreenAndQuit});
    } else if (scene == QLatin1String("card-back")) {
        RunSteps({options, [] { ClickInModal("CardBacksBtn"); }, ShootScreenAndQuit});
    } else if (scene == QLatin1String("card-picker")) {
        RunSteps({options, [] { ClickInModal("UseStdCards"); },
                  [] { ClickInModal("ChooseCardsBtn"); }, [] { ClickInModal("Button1"); },
                  ShootScreenAndQuit});
    } else {
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const bool screen = argc == 4 && QString::fromLocal8Bit(argv[1]) == QLatin1String("--screen");
    if (argc != 2 && !screen) {
        std::fprintf(stderr, "usage: %s [--screen <scene>] <output.png>\n", argv[0]);
        return 2;
    }
    output = QString::fromLocal8Bit(argv[argc - 1]);
    SetDrawSource([] {
        const int value = deal.empty() ? 2 : deal.front();
        if (!deal.empty()) {
            deal.pop_front();
        }
        return value - 1;
    });
    StartApplication();
    // The tool's games are not the player's: none is kept for Resume Last Game when it quits.
    MainFrm->KeepNoGame();

    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, &AnswerModal);
    answer.start(10);
    if (screen) {
        if (!StartScene(QString::fromLocal8Bit(argv[2]))) {
            std::fprintf(stderr, "unknown scene %s\n", argv[2]);
            DestroyForms();
            return 2;
        }
    } else {
        QTimer::singleShot(200, [] { PlayOpening(); });
        // Long enough for any card animation to finish before the picture is taken.
        QTimer::singleShot(1500, [] {
            if (!MainFrm->grab().save(output, "PNG")) {
                std::fprintf(stderr, "cannot write %s\n", qPrintable(output));
                result = 1;
            }
            QApplication::quit();
        });
    }
    QApplication::exec();
    DestroyForms();
    return result;
}
