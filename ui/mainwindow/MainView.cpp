// The main window as the session's view: the cards, the grid, the status, the game's boxes and
// the questions and notices of the session, each worded by the text layer.
#include "ui/mainwindow/MainParts.h"
#include "ui/mainwindow/Mainwin.h"
#include "ui_Mainwin.h"

#include "cards/Mostrels.h"
#include "platform/AppErrorBox.h"
#include "platform/TextRoom.h"
#include "platform/words/FileWords.h"
#include "savegame/Graphemes.h"
#include "session/GameSession.h"
#include "ui/app/WindowPlacement.h"
#include "ui/dialogs/GuideWin.h"
#include "ui/dialogs/MoveLogWin.h"
#include "ui/dialogs/MsgForm.h"
#include "ui/dialogs/SolveProgressWin.h"
#include "ui/dialogs/StatsWin.h"
#include "ui/text/AccessText.h"
#include "ui/text/GameText.h"
#include "ui/text/HintText.h"
#include "ui/text/HouseRulesText.h"
#include "ui/text/RecordsText.h"
#include "ui/text/ReviewText.h"
#include "ui/widgets/Appearance.h"
#include "ui/widgets/ScoreGrid.h"

#include <QAction>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include <algorithm>
#include <vector>

QPixmap TMainFrm::CardPicture(int value) const {
    if (!cardsFaceUp_) {
        return LoadCardBitmap(CardBackPictureNumber(parts_->Settings));
    }
    return LoadCardBitmap(CardPictureNumber(value, parts_->Settings));
}

void TMainFrm::ShowHand(const TCardHand& hand, bool faceDown) {
    QLabel* const cards[] = {ui->Card1, ui->Card2, ui->Card3, ui->Card4, ui->Card5};
    QLabel* const held[] = {ui->Card1Held, ui->Card2Held, ui->Card3Held, ui->Card4Held,
                            ui->Card5Held};
    cardsFaceUp_ = !faceDown;
    // A redraw shows the true state, so a turn of the cards still under way ends first.
    parts_->CardAnimation.Finish();
    for (int k = 1; k <= HandSize; ++k) {
        const QPixmap picture = CardPicture(hand[k].Value);
        if (picture.isNull()) {
            cards[k - 1]->clear();
        } else {
            cards[k - 1]->setPixmap(picture);
        }
    }
    for (int k = 1; k <= HandSize; ++k) {
        held[k - 1]->setVisible(hand[k].Held != 0);
    }
    TellHand(hand);
}

void TMainFrm::ShowDeal(const TCardHand& before) {
    if (!parts_->Settings.CardAnims) {
        return;
    }
    QLabel* const cards[] = {ui->Card1, ui->Card2, ui->Card3, ui->Card4, ui->Card5};
    QLabel* const held[] = {ui->Card1Held, ui->Card2Held, ui->Card3Held, ui->Card4Held,
                            ui->Card5Held};
    std::vector<TCardAnimation::TTurn> turns;
    for (int k = 1; k <= HandSize; ++k) {
        // Held cards stay where they lie; the others were dealt anew, and a "Scored" under one
        // of them waits until its face is up.
        if (before[k].Held == 0) {
            QLabel* const scored = held[k - 1]->isHidden() ? nullptr : held[k - 1];
            turns.push_back({cards[k - 1], cards[k - 1]->pixmap(), scored});
        }
    }
    parts_->CardAnimation.Start(std::move(turns),
                                LoadCardBitmap(CardBackPictureNumber(parts_->Settings)));
}

void TMainFrm::ClearScores() {
    ClearGrid(*ui->ScoreField);
    // Every column is named for a screen reader, a seat nobody plays too; a game's players then
    // name theirs.
    for (int seat = 1; seat <= MaxPlayers; ++seat) {
        SetGridHeader(*ui->ScoreField, seat - 1, QString(), EmptySeatName(seat));
    }
}

void TMainFrm::ShowNames(const TGameState& game) {
    for (int p = 1; p <= game.NumPlayers; ++p) {
        // The initials fit the column; a screen reader says the whole name.
        const QString name = QString::fromStdString(game.PlayerNames[p]);
        SetGridHeader(*ui->ScoreField, p - 1, CutToChars(name, 2), name);
    }
}

void TMainFrm::ShowScores(const TGameState& game) {
    int newest = 0;
    for (int p = 1; p <= game.NumPlayers; ++p) {
        // Each total is said with its player, whose whole name the grid's header shows cut short.
        const QString name = QString::fromStdString(game.PlayerNames[p]);
        for (int r = 1; r <= game.ScoreCount[p]; ++r) {
            const std::int32_t total = game.Scores[p].At(r);
            SetGridCell(*ui->ScoreField, p - 1, r, QString::number(total),
                        ScoreCellName(name, r, total));
        }
        newest = std::max(newest, static_cast<int>(game.ScoreCount[p]));
    }
    // The latest totals stay in sight however long the game runs.
    ShowGridRow(*ui->ScoreField, newest);
}

void TMainFrm::ShowStatus(const TStatusView& status) {
    ui->PlayerName->setText(QString::fromStdString(status.Name));
    // A game under house rules says so in the title; the designed game keeps the form's.
    setWindowTitle(MainWindowTitle(parts_->Title, status.Rules));
    ui->Label2->setText(MinusesCaption(parts_->MinusesCaption, status.Rules));
    ui->StatusLbl->setText(StatusText(status.Rules, status.Total));
    FitChangingText(*ui->StatusLbl);
    ui->ScoreLbl->setText(QString::number(status.Total));
    ui->MinusesCount->setText(QString::number(status.Minuses));
    ui->ScoreToAdd->setText(QString::number(status.Pot));
    TellStatus(status);
    ShowOdds();
}

void TMainFrm::ShowCommands(bool canThrow, bool canBank) {
    ui->ThrowCardsBtn->setEnabled(canThrow);
    ui->AddScoreBtn->setEnabled(canBank);
    // A hint is there whenever the person to move can throw.
    ui->Hint1->setEnabled(canThrow);
    ShowOdds();
}

void TMainFrm::ShowMessage(const TGameMessage& message) {
    // A new turn is told with where its player stands, before the status shows it.
    TellNews(MessageNewsText(message, session_->Status()));
    TMessageFrm box(this);
    const TBoxText text = GameMessageText(message);
    if (message.Kind == TGameMessage::TKind::Verdict) {
        const bool win = message.Code != SubmitStillInGate && message.Code != SubmitStartingGate &&
                         message.Code != SubmitOver940;
        box.SetCaption(text.Caption, win ? QColor(0x00, 0x00, 0xFF) : QColor(0xFF, 0x00, 0x00));
    } else {
        box.SetCaption(text.Caption);
    }
    box.SetMessage(text.Text);
    if (message.CloseAfterMs) {
        QTimer::singleShot(*message.CloseAfterMs, &box, &QDialog::accept);
        // While the computer plays, one of its boxes is up most of the time: New Game's key works
        // in them, closing the box at once.
        auto* newGame = new QAction(&box);
        newGame->setShortcuts(ui->New1->shortcuts());
        connect(newGame, &QAction::triggered, &box, [this, &box] {
            newGameWaiting_ = true;
            box.accept();
        });
        box.addAction(newGame);
    }
    box.exec();
    // A box of the computer's comes and goes by itself; the windows read beside the game stay in
    // front of it as they were.
    if (message.CloseAfterMs) {
        RaiseBesideWindows();
    }
    if (newGameWaiting_) {
        // The computer makes no further move; the box's command finishes first.
        session_->PauseComputer();
        QTimer::singleShot(0, this, &TMainFrm::NewGameWhenIdle);
    }
}

void TMainFrm::NewGameWhenIdle() {
    if (!newGameWaiting_) {
        return;
    }
    // Another box of the same move may still be up (a person's turn, the end of the game): the
    // new game waits until the game can take it.
    if (TurnFlow().Busy() || QApplication::activeModalWidget() != nullptr) {
        constexpr int RetryMs = 100;
        QTimer::singleShot(RetryMs, this, &TMainFrm::NewGameWhenIdle);
        return;
    }
    newGameWaiting_ = false;
    ui->New1->trigger();
}

void TMainFrm::RaiseBesideWindows() {
    for (QWidget* window :
         std::initializer_list<QWidget*>{statsWin_.get(), moveLogWin_.get(), guideWin_.get()}) {
        if (window != nullptr && window->isVisible()) {
            window->raise();
        }
    }
}

bool TMainFrm::ShowGameOver(const TGameOver& over) {
    QMessageBox box(QMessageBox::NoIcon, AppCaption(), GameOverText(over), QMessageBox::Ok, this);
    QPushButton* again = box.addButton(PlayAgainText(), QMessageBox::AcceptRole);
    again->setObjectName(QStringLiteral("PlayAgainBtn"));
    // A two-player game against a computer seat offers its review: one more button, the box's
    // words as they are. A game of people only keeps its box as it always was.
    QPushButton* review = nullptr;
    const bool againstComputer = over.NumPlayers == 2 && (over.Seats[1] != TPlayedBy::Person ||
                                                          over.Seats[2] != TPlayedBy::Person);
    if (againstComputer) {
        review = box.addButton(ReviewGameText(), QMessageBox::ActionRole);
        review->setObjectName(QStringLiteral("ReviewGameBtn"));
    }
    // Enter and Escape only close the box: a new game is asked for with its own button.
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Ok);
    box.exec();
    if (review != nullptr && box.clickedButton() == review) {
        ShowStatistics();
        statsWin_->ShowReview();
    }
    return box.clickedButton() == again;
}

void TMainFrm::PlaySound(TSound sound) {
    if (soundOn_ && parts_->SoundPlayer) {
        parts_->SoundPlayer->Play(sound);
    }
}

void TMainFrm::ShowResumable(bool kept) {
    ui->ResumeLastGame1->setEnabled(kept);
}

void TMainFrm::ShowHint(const THint& hint, const std::string& name, bool twoPlayers) {
    ShowPlainBox(HintBoxText(hint, QString::fromStdString(name), twoPlayers));
}

QString TMainFrm::AskSaveName() {
    return parts_->FileChooser->SaveName(this);
}

QString TMainFrm::AskOpenName() {
    return parts_->FileChooser->OpenName(this);
}

bool TMainFrm::Ask(TQuestion question, const TRecordsFault& fault) {
    QMessageBox box(QMessageBox::Question, AppCaption(),
                    QuestionText(question, RecordsFaultText(fault)),
                    QMessageBox::Yes | QMessageBox::No, this);
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

void TMainFrm::ShowNotice(const TNotice& notice) {
    ShowPlainBox(NoticeText(notice));
}

void TMainFrm::ShowSolveProgress(double fraction, double secondsLeft) {
    if (parts_->SolveProgress == nullptr) {
        parts_->SolveProgress = new TSolveProgressFrm(this);
        connect(parts_->SolveProgress, &TSolveProgressFrm::CancelAsked, this,
                [this] { session_->CancelExpertSolve(); });
    }
    parts_->SolveProgress->ShowProgress(fraction, secondsLeft);
    // Shown once a solve begins; a window the player closed stays closed until the next one.
    if (fraction <= 0) {
        ShowBeside(*parts_->SolveProgress);
    }
}

void TMainFrm::EndSolveProgress() {
    if (parts_->SolveProgress != nullptr) {
        parts_->SolveProgress->hide();
    }
}

void TMainFrm::ShowFileError(const TFileFault& fault) {
    ShowAppError(FileFaultText(fault));
}

void TMainFrm::ShowError(const QString& message) {
    ShowAppError(message);
}

void TMainFrm::ShowPlainBox(const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, AppCaption(), text, QMessageBox::Ok, this);
    box.exec();
}

void TMainFrm::ShowBeside(QWidget& window, bool wholeOnly) {
    if (!parts_->Placed.contains(&window)) {
        parts_->Placed << &window;
        // Its own window, so the window manager never keeps it above the game; it goes with the
        // game's window, which alone ends the program.
        window.setAttribute(Qt::WA_QuitOnClose, false);
        window.addActions(GameKeys());
        // Placed as a frame, taking the window manager's frame from the main window's.
        const QRect frame = frameGeometry();
        const QMargins margins(geometry().left() - frame.left(), geometry().top() - frame.top(),
                               frame.right() - geometry().right(),
                               frame.bottom() - geometry().bottom());
        const QScreen* screen = this->screen();
        const QRect cards(ui->Panel1->mapToGlobal(QPoint(0, 0)), ui->Panel1->size());
        const QSize extra(margins.left() + margins.right(), margins.top() + margins.bottom());
        // A window that reads badly smaller than its own size is not squeezed into a strip
        // beside the game: it goes over the game, clear of the cards, if it must.
        const QSize least =
            wholeOnly ? window.size() : window.minimumSizeHint().expandedTo(window.minimumSize());
        const QRect placed = PlaceBeside(screen->availableGeometry(), frame, cards,
                                         window.size() + extra, least + extra);
        window.resize(placed.size() - extra);
        window.move(placed.topLeft());
    }
    window.show();
    window.raise();
    window.activateWindow();
}

QList<QAction*> TMainFrm::GameKeys() {
    if (parts_->GameKeys.isEmpty()) {
        // The window's own actions: the dialogs it owns keep theirs to themselves.
        for (QAction* action : findChildren<QAction*>(QString(), Qt::FindDirectChildrenOnly)) {
            if (!action->shortcut().isEmpty()) {
                parts_->GameKeys << action;
            }
        }
        // The two buttons' keys, as actions that press them (a button's own key works in its
        // window only); a button that is off ignores them.
        for (QPushButton* button : {ui->ThrowCardsBtn, ui->AddScoreBtn}) {
            auto* press = new QAction(this);
            press->setShortcut(button->shortcut());
            connect(press, &QAction::triggered, button, &QPushButton::click);
            parts_->GameKeys << press;
        }
    }
    return parts_->GameKeys;
}

void TMainFrm::ShowOdds() {
    if (ui->OddsLbl->isHidden()) {
        return;
    }
    const std::optional<THint> hint = session_->Odds();
    ui->OddsLbl->setText(hint ? OddsLineText(*hint) : QString());
}
