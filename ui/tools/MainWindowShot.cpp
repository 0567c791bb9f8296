// Screenshot tool for the README: starts the game exactly as the program does (settings from
// QEM.INI in the current folder), plays a fixed opening through the real buttons and saves a
// picture of the main window, or of the whole screen in one of the scenes below, window-manager
// frames included when there is a window manager. scripts/screenshots.sh runs it under Xvfb.
//   ui_screenshot <output.png>
//   ui_screenshot --screen long-game|new-game|house-rules|options|backgrounds|card-back|
//                 card-picker|hint|statistics|review|guide <output.png>
#include "engine/GameSyst.h"
#include "tests/support/ModalDriver.h"
#include "ui/app/AppForms.h"
#include "ui/app/AppLanguage.h"
#include "ui/mainwindow/Mainwin.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QRadioButton>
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

// The box that ends the long game, in the language the windows speak.
QString ZeroThrowMessage() {
    return QCoreApplication::translate("GameText", "You scored zero. You got a minus");
}

// Time for a window manager to map and frame a window before the screen is taken.
constexpr int SettleMs = 700;

QString output;
int result = 0;
// Set for the end of the long game.
bool shootZeroThrow = false;
// The hint's scene is a two-player game, where the hint weighs chances to win.
bool twoPlayers = false;

// Answers the program's modal windows as they come: the new game's players, OK on every message.
ModalDriver* driver = nullptr;

// Chooses a command from the main window's menus.
void Trigger(const char* action) {
    Child<QAction>(MainFrm, action)->trigger();
}

// Opens the window of a scene; the driver leaves it open for the picture.
void OpenForPicture(const char* action) {
    driver->Pause(true);
    Trigger(action);
}

void ShootScreenAndQuit() {
    // The windows on screen stay as they are until the picture is taken.
    driver->Pause(true);
    QTimer::singleShot(SettleMs, [] {
        if (!QGuiApplication::primaryScreen()->grabWindow(0).save(output, "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(output));
            result = 1;
        }
        // Leaves every event loop, the open dialogs' too, which a plain quit would not close.
        QCoreApplication::exit(result);
    });
}

// The top-level window of that name.
QWidget* TopLevel(const char* name) {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == QLatin1String(name)) {
            return window;
        }
    }
    return nullptr;
}

// Three players for the new game, two in the hint's and the review's scenes.
void AnswerNewGame(QWidget& dialog) {
    Child<QRadioButton>(&dialog, twoPlayers ? "TwoPlayers" : "ThreePlayers")->click();
    Child<QLineEdit>(&dialog, "Name1")->setText(QStringLiteral("Ann"));
    Child<QLineEdit>(&dialog, "Name2")->setText(QStringLiteral("Bob"));
    Child<QLineEdit>(&dialog, "Name3")->setText(QStringLiteral("Cy"));
    Click(&dialog, "Button1");
}

// In the long game, the zero-throw box that ends it is photographed instead of answered.
void LookAtBox(const ShownBox& box) {
    if (shootZeroThrow && box.Message == ZeroThrowMessage()) {
        ShootScreenAndQuit();
    }
}

void NewGame() {
    driver->OnNewGameDialog(AnswerNewGame);
    Trigger("New1");
}

void Throw() {
    Child<QAbstractButton>(MainFrm, "ThrowCardsBtn")->click();
}

void Bank() {
    Child<QAbstractButton>(MainFrm, "AddScoreBtn")->click();
}

void PlayOpening() {
    NewGame();
    for (int turn = 0; turn < 5; ++turn) {
        Throw();
        if (turn < 4) {
            Bank();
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
            Throw();
            Bank();
        } else {
            deal.insert(deal.end(), {2, 3, 4, 6, 2});
            Throw();
        }
    }
    shootZeroThrow = true;
    deal.insert(deal.end(), {2, 3, 4, 6, 2});
    Throw();
}

// Ann and Bob bank one turn each; Ann's next throw scores with all five cards, so the hint
// shows a fresh throw, a bank the gates accept and the Expert's chances.
void PlayHintOpening() {
    deal = {1, 1, 1, 5, 3, 6, 6, 6, 2, 5, 2, 2, 2, 2, 1};
    NewGame();
    for (int turn = 0; turn < 3; ++turn) {
        Throw();
        if (turn < 2) {
            Bank();
        }
    }
}

// A whole game of three after the opening, dealt by the program's own generator from a fixed
// seed: each player banks once the pot is worth it, so the chart shows banks, losses and a win.
void PlayWholeGame() {
    PlayOpening();
    Bank();
    SetDrawSource({});
    SeedRandom(11);
    for (int command = 0; command < 2000 && MainFrm->TurnFlow().Phase() != TPhase::GameWon;
         ++command) {
        const TTurnFlow& flow = MainFrm->TurnFlow();
        const TSubmitResult verdict = flow.BankVerdictNow();
        const bool accepted = verdict == SubmitOk || verdict == SubmitWin;
        if (flow.CanBank() && accepted && (flow.Pot() >= 250 || flow.FreeCards() <= 2)) {
            Bank();
        } else {
            Throw();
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
    Child<QAbstractButton>(modal, button)->click();
}

// Picks the last item of the new-game dialog's choice of rules, Custom, which opens the dialog of
// the player's own rules.
void ChooseCustomRules() {
    QWidget* modal = QApplication::activeModalWidget();
    auto* choice = modal != nullptr ? modal->findChild<QComboBox*>("RulesChoice") : nullptr;
    if (choice == nullptr) {
        std::fprintf(stderr, "no choice of rules is open\n");
        result = 1;
        QApplication::quit();
        return;
    }
    const int custom = choice->count() - 1;
    choice->setCurrentIndex(custom);
    emit choice->activated(custom);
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
    const auto options = [] { OpenForPicture("Environment1"); };
    if (scene == QLatin1String("long-game")) {
        QTimer::singleShot(200, [] {
            PlayOpening();
            Bank();
            PlayLongGame();
        });
    } else if (scene == QLatin1String("hint")) {
        twoPlayers = true;
        RunSteps({PlayHintOpening, [] { OpenForPicture("Hint1"); }, ShootScreenAndQuit});
    } else if (scene == QLatin1String("statistics")) {
        // The game runs inside one step: its boxes are answered while it plays, and the window
        // opens once the game is over.
        QTimer::singleShot(200, [] {
            PlayWholeGame();
            Trigger("Statistics1");
            ShootScreenAndQuit();
        });
    } else if (scene == QLatin1String("review")) {
        // A whole game of two, and the Statistics window with its review open.
        twoPlayers = true;
        QTimer::singleShot(200, [] {
            PlayWholeGame();
            Trigger("Statistics1");
            RunSteps({[] { Child<QAbstractButton>(TopLevel("StatsFrm"), "ReviewBtn")->click(); },
                      ShootScreenAndQuit});
        });
    } else if (scene == QLatin1String("guide")) {
        RunSteps({[] { Trigger("PlayersGuide1"); }, ShootScreenAndQuit});
    } else if (scene == QLatin1String("options")) {
        RunSteps({options, ShootScreenAndQuit});
    } else if (scene == QLatin1String("new-game")) {
        RunSteps({[] { OpenForPicture("New1"); }, ShootScreenAndQuit});
    } else if (scene == QLatin1String("house-rules")) {
        RunSteps({[] { OpenForPicture("New1"); }, ChooseCustomRules, ShootScreenAndQuit});
    } else if (scene == QLatin1String("backgrounds")) {
        RunSteps({options, [] { ClickInModal("ProgBackBtn"); }, ShootScreenAndQuit});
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
    // In the language of the environment, as the program itself starts.
    UseChosenLanguage();
    StartApplication();
    // The tool's games are not the player's: none is kept for Resume Last Game when it quits.
    MainFrm->KeepNoGame();

    ModalDriver modalDriver;
    modalDriver.OnEveryBox(LookAtBox);
    driver = &modalDriver;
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
