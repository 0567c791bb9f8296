// The commands that play a game (New Game, Throw Cards and Add Points) and the window's
// playing of each step the turn flow reports.
#include "MainParts.h"
#include "Mainwin.h"
#include "ui_Mainwin.h"

#include "ScoreGrid.h"
#include "StartWin.h"

void TMainFrm::New1Click() {
    if (startGame_ == nullptr) {
        return;
    }
    // The computer waits while the player decides; a cancelled dialog lets it go on.
    parts_->Computer.Stop();
    startGame_->exec();
    if (startGame_->Cancelled) {
        parts_->Computer.Continue();
        return;
    }
    const QStringList typed = startGame_->Names();
    const TPlayerNames names = PackNames(typed[0], typed[1], typed[2], typed[3]);
    const TSeats seats = startGame_->Seats();
    const std::string notice = parts_->ComputerPlayers.SeatPlayers(seats);
    if (!notice.empty()) {
        ShowNotice(QString::fromStdString(notice));
    }
    parts_->Flow.Start(static_cast<std::uint8_t>(startGame_->NumOfPlayersIndex() + 2), names,
                       seats);
    parts_->Computer.Continue();
}

void TMainFrm::ThrowCardsBtnClick() {
    parts_->Flow.Throw();
    parts_->Computer.Continue();
}

void TMainFrm::AddScoreBtnClick() {
    parts_->Flow.Bank();
    parts_->Computer.Continue();
}

void TMainFrm::OnFlowEvent(const TFlowEvent& event, const TTurnFlow& flow) {
    switch (event.Kind) {
    case TFlowEventKind::GameStarted:
        // The cards lie face down until the game's first throw.
        cardsDealt_ = false;
        break;
    case TFlowEventKind::GameRestored:
        // A game kept before its first throw shows its cards face down, as it did then.
        cardsDealt_ = !flow.BeforeFirstThrow();
        break;
    case TFlowEventKind::ClearScoreField:
        ClearGrid(*ui->ScoreField);
        break;
    case TFlowEventKind::ShowNames:
        ShowNames();
        break;
    case TFlowEventKind::ShowScoreField:
        ShowScoreField();
        break;
    case TFlowEventKind::UpdateStatus:
        UpdateStatus();
        break;
    case TFlowEventKind::HandThrown:
        cardsDealt_ = true;
        beforeThrow_ = event.Hand;
        break;
    case TFlowEventKind::ShowDeal:
        ShowDeal(event.Hand);
        break;
    case TFlowEventKind::Message:
        ShowInfo(QString::fromStdString(event.Text), QString::fromStdString(event.Caption));
        break;
    case TFlowEventKind::ScoreMessage:
        ShowScoreMessage(event.Code, event.Number);
        break;
    case TFlowEventKind::PhaseChanged:
        ShowButtons(event.Phase);
        break;
    case TFlowEventKind::Sound:
    case TFlowEventKind::TurnPassed:
    case TFlowEventKind::GameWon:
        break;
    }
}

void TMainFrm::ShowButtons(TPhase phase) {
    // A computer seat plays through the same commands, never through the buttons.
    const bool person = parts_->Flow.PlayedBy(parts_->Flow.CurrentPlayer()) == TPlayedBy::Person;
    ui->ThrowCardsBtn->setEnabled(person &&
                                  (phase == TPhase::TurnBegins || phase == TPhase::PotPending));
    ui->AddScoreBtn->setEnabled(person && phase == TPhase::PotPending);
    // A hint is there whenever the person to move can throw.
    ui->Hint1->setEnabled(ui->ThrowCardsBtn->isEnabled());
    ShowOdds();
}
