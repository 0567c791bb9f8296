// The story of the game: Help, Statistics opens the Statistics window, which follows the game
// while it is open; each won game goes into the records.
#include "MainParts.h"
#include "Mainwin.h"
#include "ui_Mainwin.h"

#include "Hint.h"
#include "StatsWin.h"

#include <QMessageBox>

void TMainFrm::ConnectStats() {
    connect(ui->Statistics1, &QAction::triggered, this,
            [this] { RunCommand([this] { Statistics1Click(); }); });
}

void TMainFrm::Statistics1Click() {
    if (statsWin_ == nullptr) {
        // Made on first use and kept, so it opens where it was left.
        statsWin_ = new TStatsFrm(
            parts_->Story, [this](std::int32_t player) { return WinChanceNow(player); },
            parts_->Charts, this);
    }
    statsWin_->Refresh();
    statsWin_->show();
    statsWin_->raise();
    statsWin_->activateWindow();
}

std::optional<double> TMainFrm::WinChanceNow(std::int32_t player) {
    const TGameStats& stats = parts_->Story.Stats();
    if (stats.NumPlayers != 2) {
        return std::nullopt;
    }
    if (stats.Winner != 0) {
        return player == stats.Winner ? 1.0 : 0.0;
    }
    const TExpertTable* table = parts_->ComputerPlayers.ExpertTable();
    if (table == nullptr || parts_->Flow.Phase() == TPhase::GameWon) {
        return std::nullopt;
    }
    const std::optional<double> mover = MoverWinChance(parts_->Flow, *table);
    if (!mover) {
        return std::nullopt;
    }
    return player == parts_->Flow.CurrentPlayer() ? *mover : 1.0 - *mover;
}

bool TMainFrm::AskYesNo(const QString& question) {
    QMessageBox box(QMessageBox::Question, QGuiApplication::applicationDisplayName(), question,
                    QMessageBox::Yes | QMessageBox::No, this);
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}
