// The main window to a screen reader: every part that shows a picture or a bare number is named
// with what it shows, and each move is told on the news line as it happens. None of it changes
// what the window draws.
#include "ui/mainwindow/Mainwin.h"
#include "ui_Mainwin.h"

#include "ui/text/AccessText.h"
#include "ui/widgets/ScoreGrid.h"
#include "ui/widgets/SpokenParts.h"

void TMainFrm::NameParts() {
    for (QLabel* background : {ui->AppBackImg, ui->CardBackImg, ui->ScoreBackImg}) {
        MarkAsPicture(*background);
        SetSpokenName(*background, BackgroundName());
    }
    for (QLabel* card : {ui->Card1, ui->Card2, ui->Card3, ui->Card4, ui->Card5}) {
        MarkAsPicture(*card);
    }
    SetSpokenName(*ui->MainMenu1, MenuBarName());
    SetSpokenName(*ui->Panel2, ScorePanelName());
    SetSpokenName(*ui->GridPanel, GridPanelName());
    SetSpokenName(*ui->ScoreField, ScoreGridName());
    ui->ScoreField->setAccessibleDescription(ScoreGridDescription());
    if (newsLine_ == nullptr) {
        // Over the status line, where a sighted player reads whose turn it is.
        newsLine_ = new TNewsLine(centralWidget());
        newsLine_->setGeometry(ui->Label4->geometry().united(ui->StatusLbl->geometry()));
        newsLine_->show();
        newsLine_->Tell(NewsLineName());
    }
    TellHand(TCardHand{});
    TellStatus(TStatusView{0, ui->PlayerName->text().toStdString(), 0, 0, 0});
}

void TMainFrm::TellHand(const TCardHand& hand) {
    QLabel* const cards[] = {ui->Card1, ui->Card2, ui->Card3, ui->Card4, ui->Card5};
    for (int k = 1; k <= HandSize; ++k) {
        SetSpokenName(*cards[k - 1], CardName(k, hand[k].Value, hand[k].Held != 0, !cardsFaceUp_));
    }
    SetSpokenName(*ui->Panel1, HandName(hand, !cardsFaceUp_));
}

void TMainFrm::TellStatus(const TStatusView& status) {
    SetSpokenName(*ui->PlayerName, PlayerToMoveName(ui->PlayerName->text()));
    SetSpokenName(*ui->StatusLbl, GateStatusName(ui->StatusLbl->text()));
    SetSpokenName(*ui->ScoreLbl, CurrentScoreName(status.Total));
    SetSpokenName(*ui->MinusesCount, MinusesName(status.Rules, status.Minuses));
    SetSpokenName(*ui->ScoreToAdd, PotName(status.Pot));
}

void TMainFrm::TellNews(const QString& news) {
    if (news.isEmpty()) {
        return;
    }
    newsLine_->Tell(news);
    // A screen reader speaks a change of the focused part's description at once, and the player
    // plays with these two buttons: they carry the latest news too.
    ui->ThrowCardsBtn->setAccessibleDescription(news);
    ui->AddScoreBtn->setAccessibleDescription(news);
}

void TMainFrm::ShowNews(const TMoveNews& news) {
    TellNews(MoveNewsText(news));
}
