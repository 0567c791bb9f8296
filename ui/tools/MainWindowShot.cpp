// Screenshot tool for the README: starts the game exactly as the program does (settings from
// QEM.INI in the current folder), plays a fixed opening through the real buttons and saves a
// picture of the main window. scripts/screenshots.sh runs it under Xvfb.
//   ui_screenshot <output.png>
#include "AppForms.h"
#include "GameSyst.h"
#include "Mainwin.h"
#include "MsgForm.h"
#include "StartWin.h"

#include <QApplication>
#include <QTimer>

#include <cstdio>
#include <deque>

namespace {

// The cards of the opening, dealt in order instead of drawing at random.
std::deque<int> deal = {
    1, 1, 1, 5, 3, // Ann: three Aces and a Five, 105
    6, 6, 6, 2, 5, // Bob: three Sixes and a Five, 65
    5, 5, 5, 1, 4, // Cy: three Fives and an Ace, 60
    2, 2, 2, 2, 1, // Ann: four Twos and an Ace, 50
    1, 3, 4, 6, 2, // Bob: a single Ace, 10 left in the pot
};

// Answers the program's modal windows: three players for the new game, OK for every message.
void AnswerModal() {
    QWidget* modal = QApplication::activeModalWidget();
    if (auto* dialog = qobject_cast<TStartGameFrm*>(modal)) {
        dialog->SetNumOfPlayersIndex(1);
        dialog->Name1->setText(QStringLiteral("Ann"));
        dialog->Name2->setText(QStringLiteral("Bob"));
        dialog->Name3->setText(QStringLiteral("Cy"));
        dialog->Button1->click();
    } else if (auto* box = qobject_cast<TMessageFrm*>(modal)) {
        box->Button1->click();
    }
}

void PlayOpening() {
    MainFrm->New1->trigger();
    for (int turn = 0; turn < 5; ++turn) {
        MainFrm->ThrowCardsBtn->click();
        if (turn < 4) {
            MainFrm->AddScoreBtn->click();
        }
    }
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output.png>\n", argv[0]);
        return 2;
    }
    const QString output = QString::fromLocal8Bit(argv[1]);
    SetDrawSource([] {
        const int value = deal.empty() ? 2 : deal.front();
        if (!deal.empty()) {
            deal.pop_front();
        }
        return value - 1;
    });
    StartApplication();

    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, &AnswerModal);
    answer.start(10);
    int result = 0;
    QTimer::singleShot(200, [] { PlayOpening(); });
    // Long enough for any card animation to finish before the picture is taken.
    QTimer::singleShot(1500, [&result, &output] {
        if (!MainFrm->grab().save(output, "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(output));
            result = 1;
        }
        QApplication::quit();
    });
    QApplication::exec();
    DestroyForms();
    return result;
}
