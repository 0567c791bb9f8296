// The hint: Help, Hint shows the odds and the advice for the player to move, and the optional
// line of odds under the score area follows the game while Options, Odds Line is on.
#include "MainParts.h"
#include "Mainwin.h"
#include "ui_Mainwin.h"

#include "Hint.h"
#include "HintText.h"
#include "OddsLine.h"

void TMainFrm::ConnectHints() {
    connect(ui->Hint1, &QAction::triggered, this, [this] { RunCommand([this] { Hint1Click(); }); });
    connect(ui->OddsLine1, &QAction::triggered, this,
            [this](bool on) { RunCommand([this, on] { OddsLine1Click(on); }); });
    ShowOddsLine(false);
}

void TMainFrm::Hint1Click() {
    const TExpertTable* table =
        parts_->Flow.Game().NumPlayers == 2 ? parts_->ComputerPlayers.ExpertTable() : nullptr;
    const std::optional<THint> hint = MakeHint(parts_->Flow, table);
    if (!hint) {
        return;
    }
    const std::int32_t p = parts_->Flow.CurrentPlayer();
    ShowNotice(HintBoxText(*hint, QString::fromStdString(parts_->Flow.Game().PlayerNames[p]),
                           parts_->Flow.Game().NumPlayers == 2));
}

void TMainFrm::OddsLine1Click(bool on) {
    ShowOddsLine(on);
    WriteOddsLine(on);
}

void TMainFrm::ReadOddsLineOption() {
    ShowOddsLine(ReadOddsLine());
}

void TMainFrm::ShowOddsLine(bool on) {
    ui->OddsLine1->setChecked(on);
    ui->OddsLbl->setVisible(on);
    ShowOdds();
}

void TMainFrm::ShowOdds() {
    if (ui->OddsLbl->isHidden()) {
        return;
    }
    // The odds need no table: they are the same in every game.
    const std::optional<THint> hint = MakeHint(parts_->Flow, nullptr);
    ui->OddsLbl->setText(hint ? OddsLineText(*hint) : QString());
}
