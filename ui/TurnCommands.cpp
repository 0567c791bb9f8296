// The commands that play a game: New Game, Throw Cards and Add Points.
#include "Mainwin.h"

#include "ScoreGrid.h"
#include "StartWin.h"

namespace {

const QString Information = QStringLiteral("Information");

QString TurnMessage() {
    return QStringLiteral("It's %1's turn")
        .arg(QString::fromStdString(GameState.PlayerNames[GetCurPlayer()]));
}

} // namespace

void TMainFrm::New1Click() {
    StartGameFrm->exec();
    if (StartGameFrm->Cancelled) {
        return;
    }
    const TPlayerNames names = PackNames(StartGameFrm->Name1->text(), StartGameFrm->Name2->text(),
                                         StartGameFrm->Name3->text(), StartGameFrm->Name4->text());
    NewGame(static_cast<std::uint8_t>(StartGameFrm->NumOfPlayersIndex() + 2), names);
    ClearGrid(*ScoreField);
    PointsToAdd = 0;
    AddScoreBtn->setEnabled(false);
    ThrowCardsBtn->setEnabled(true);
    ShowNames();
    ShowScoreField();
    // Five free Aces, so the first throw deals all five cards; they lie face down until then.
    for (int k = 1; k <= HandSize; ++k) {
        Hand[k] = TCardSlot{1, 0};
    }
    cardsDealt_ = false;
    UpdateStatus();
    ShowInfo(TurnMessage(), Information);
}

void TMainFrm::ThrowCardsBtnClick() {
    const TCardHand before = Hand;
    ThrowHand(Hand);
    const std::int32_t points = ScoreThrow(Hand);
    cardsDealt_ = true;
    PlaySound(TSound::Throw);
    if (points != 0) {
        PlaySound(TSound::ScoringThrow);
        PointsToAdd += points;
        UpdateStatus();
        ShowDeal(before);
        AddScoreBtn->setEnabled(true);
        return;
    }
    PlaySound(TSound::ZeroThrow);
    PassTurnAfterZeroThrow(before);
}

void TMainFrm::PassTurnAfterZeroThrow(const TCardHand& before) {
    const std::int32_t p = GetCurPlayer();
    SubmitScore(0, p);
    UpdateStatus();
    ShowDeal(before);
    ShowInfo(QStringLiteral("You scored zero. You got a minus"), Information);
    if (GameState.Minuses[p] == 3) {
        GameState.Minuses[p] = 0;
        SubmitScore(-50, p);
        ShowInfo(QStringLiteral("You scored three minuses. You lose 50 points"), Information);
    }
    NextPlayer();
    ClearHeld(Hand);
    AddScoreBtn->setEnabled(false);
    ShowInfo(TurnMessage(), Information);
    // Always refreshed, so a three-minus loss shows at once.
    ShowScoreField();
    // The lost pot is emptied before the refresh, so the new player never sees it as theirs.
    PointsToAdd = 0;
    UpdateStatus();
}

void TMainFrm::AddScoreBtnClick() {
    const std::int32_t p = GetCurPlayer();
    const std::int32_t result = SubmitScore(PointsToAdd, p);
    if (result == SubmitWin) {
        PlaySound(TSound::Win);
    }
    if (result > 0) {
        ShowScoreMessage(result);
    }
    if (result == SubmitWin) {
        ResetGame();
        AddScoreBtn->setEnabled(false);
        ThrowCardsBtn->setEnabled(false);
        return;
    }
    if (result != SubmitOk) {
        return;
    }
    PlaySound(TSound::Bank);
    PenaliseOvertaken(p);
    NextPlayer();
    AddScoreBtn->setEnabled(false);
    ShowInfo(TurnMessage(), Information);
    // The banked pot is emptied before the refresh, so the new player's pot reads 0.
    PointsToAdd = 0;
    UpdateStatus();
    ShowScoreField();
    ClearHeld(Hand);
}

void TMainFrm::PenaliseOvertaken(std::int32_t player) {
    for (std::int32_t i = 1; i <= GameState.NumPlayers; ++i) {
        if (i == player) {
            continue;
        }
        if (GetScore(player) >= 50 && Outscores(player, i, PointsToAdd) && GetScore(i) >= 50) {
            SubmitScore(-50, i);
            PlaySound(TSound::Overtaken);
            ShowInfo(QStringLiteral("Player %1 is outscored and loses 50 points")
                         .arg(QString::fromStdString(GameState.PlayerNames[i])),
                     Information);
            ShowScoreField();
        }
    }
}
