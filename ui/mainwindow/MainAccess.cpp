// The main window to a screen reader: every part that shows a picture or a bare number is named
// with what it shows, and each move is told on the news line as it happens. None of it changes
// what the window draws.
//
// A screen reader speaks what gets the keyboard focus and a notification that appears: each move
// is said through a notice (TSpokenNotice), and the hand, which keeps the focus while the keys
// play, is read again whole when the focus comes back to it after a box: its name is the cards
// with the pot, its description the news of the last command (a bank, whose turn it is).
#include "ui/mainwindow/Mainwin.h"
#include "ui_Mainwin.h"

#include "ui/text/AccessText.h"
#include "ui/widgets/ScoreGrid.h"
#include "ui/widgets/SpokenParts.h"

#include <QTimer>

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
    // The keyboard's way through the window: the hand first, where the news is read, then the
    // two commands, then the scores as one stop (the arrow keys move in them). The hand draws
    // no mark of its focus, so the window looks the same wherever the focus is.
    MarkAsGroup(*ui->Panel1);
    ui->Panel1->setFocusPolicy(Qt::StrongFocus);
    MakeGridOneStop(*ui->ScoreField);
    setTabOrder(ui->Panel1, ui->ThrowCardsBtn);
    setTabOrder(ui->ThrowCardsBtn, ui->AddScoreBtn);
    setTabOrder(ui->AddScoreBtn, ui->ScoreField);
    if (focusWidget() == nullptr) {
        ui->Panel1->setFocus();
    }
    if (newsLine_ == nullptr) {
        // Over the status line, where a sighted player reads whose turn it is.
        newsLine_ = new TNewsLine(centralWidget());
        newsLine_->setGeometry(ui->Label4->geometry().united(ui->StatusLbl->geometry()));
        newsLine_->show();
        newsLine_->Tell(NewsLineName());
        notice_ = new TSpokenNotice(centralWidget());
        notice_->setGeometry(newsLine_->geometry());
        notice_->show();
        notice_->setAccessibleName(NewsLineName());
    }
    TellHand(TCardHand{});
    TellStatus(TStatusView{0, ui->PlayerName->text().toStdString(), 0, 0, 0});
}

void TMainFrm::TellHand(const TCardHand& hand) {
    QLabel* const cards[] = {ui->Card1, ui->Card2, ui->Card3, ui->Card4, ui->Card5};
    for (int k = 1; k <= HandSize; ++k) {
        SetSpokenName(*cards[k - 1], CardName(k, hand[k].Value, hand[k].Held != 0, !cardsFaceUp_));
    }
    // The hand's own name waits for the pot, which the status brings right after.
    spokenHand_ = hand;
}

void TMainFrm::TellStatus(const TStatusView& status) {
    SetSpokenName(*ui->PlayerName, PlayerToMoveName(ui->PlayerName->text()));
    SetSpokenName(*ui->StatusLbl, GateStatusName(ui->StatusLbl->text()));
    SetSpokenName(*ui->ScoreLbl, CurrentScoreName(status.Total));
    SetSpokenName(*ui->MinusesCount, MinusesName(status.Rules, status.Minuses));
    SetSpokenName(*ui->ScoreToAdd, PotName(status.Pot));
    SetSpokenName(*ui->Panel1, HandName(spokenHand_, !cardsFaceUp_, status.Pot));
}

void TMainFrm::TellNews(const QString& news, bool toHand) {
    if (news.isEmpty()) {
        return;
    }
    newsLine_->Tell(news);
    // The two buttons carry the latest news too, for a player who has moved the focus onto them.
    ui->ThrowCardsBtn->setAccessibleDescription(news);
    ui->AddScoreBtn->setAccessibleDescription(news);
    if (!toHand) {
        return;
    }
    // The news of one command (a bank and the next turn, say) is read as one, so that the second
    // does not cut the first short; the next command starts afresh.
    if (commandNews_.isEmpty()) {
        QTimer::singleShot(0, this, [this] { commandNews_.clear(); });
    }
    commandNews_ << news;
    const QString told = JoinedNews(commandNews_);
    ui->Panel1->setAccessibleDescription(told);
    notice_->Say(told);
}

void TMainFrm::ShowNews(const TMoveNews& news) {
    if (news.Kind == TMoveNews::TKind::Throw && news.Points != 0) {
        // A throw that scored is said as the hand now reads, the cards with the pot.
        TellNews(MoveNewsText(news), false);
        notice_->Say(ui->Panel1->accessibleName());
        return;
    }
    TellNews(MoveNewsText(news));
}
