// The hint: Help, Hint shows the odds and the advice for the player to move, and the optional
// line of odds under the score area follows the game while Options, Odds Line is on.
#include "Mainwin.h"

#include "Hint.h"
#include "HintText.h"
#include "OddsLine.h"

void TMainFrm::ConnectHints() {
    connect(Hint1, &QAction::triggered, this, [this] { RunCommand([this] { Hint1Click(); }); });
    connect(OddsLine1, &QAction::triggered, this,
            [this](bool on) { RunCommand([this, on] { OddsLine1Click(on); }); });
    ShowOddsLine(false);
}

void TMainFrm::Hint1Click() {
    const TExpertTable* table =
        Flow.Game().NumPlayers == 2 ? computerPlayers_.ExpertTable() : nullptr;
    const std::optional<THint> hint = MakeHint(Flow, table);
    if (!hint) {
        return;
    }
    const std::int32_t p = Flow.CurrentPlayer();
    ShowNotice(HintBoxText(*hint, QString::fromStdString(Flow.Game().PlayerNames[p]),
                           Flow.Game().NumPlayers == 2));
}

void TMainFrm::OddsLine1Click(bool on) {
    ShowOddsLine(on);
    WriteOddsLine(on);
}

void TMainFrm::ReadOddsLineOption() {
    ShowOddsLine(ReadOddsLine());
}

void TMainFrm::ShowOddsLine(bool on) {
    OddsLine1->setChecked(on);
    OddsLbl->setVisible(on);
    ShowOdds();
}

void TMainFrm::ShowOdds() {
    if (OddsLbl->isHidden()) {
        return;
    }
    // The odds need no table: they are the same in every game.
    const std::optional<THint> hint = MakeHint(Flow, nullptr);
    OddsLbl->setText(hint ? OddsLineText(*hint) : QString());
}
