/*
 * Builds the main window around its session and passes calls between the two. The constructor
 * gives the session this window as its view, so commands go down to the session and its reports
 * come back through the view methods. Accessors lead to the session's flow, computer turns and
 * statistics, and the Use... methods swap collaborators held in `parts_`. Closing stops the
 * session before the windows beside the game, while destruction takes two of those windows first.
 */
#include "ui/mainwindow/Mainwin.h"
#include "ui/mainwindow/MainParts.h"
#include "ui_Mainwin.h"

#include "cards/Mostrels.h"
#include "platform/AppErrorBox.h"
#include "platform/LibLoader.h"
#include "savegame/Graphemes.h"
#include "savegame/KeptGame.h"
#include "savegame/RecordsFile.h"
#include "session/ComputerPlayers.h"
#include "session/GameSession.h"
#include "ui/dialogs/GuideWin.h"
#include "ui/dialogs/MoveLogWin.h"
#include "ui/dialogs/StatsWin.h"
#include "ui/widgets/ScoreGrid.h"

#include <QCloseEvent>
#include <QEvent>

TMainFrm* MainFrm = nullptr;

TPlayerNames PackNames(const QString& name1, const QString& name2, const QString& name3,
                       const QString& name4) {
    TPlayerNames names;
    const QString given[] = {name1, name2, name3, name4};
    // Seats count from 1 and the array from 0, so name1 at given[0] becomes names[1]; MaxPlayers
    // must not exceed the four names given.
    for (int k = 1; k <= MaxPlayers; ++k) {
        names[k] = KeptName(given[k - 1]).toStdString();
    }
    return names;
}

TMainFrm::TMainFrm(QWidget* parent)
    : QMainWindow(parent), ui(std::make_unique<Ui::TMainFrm>()), parts_(std::make_unique<TParts>()),
      session_(std::make_unique<TGameSession>(static_cast<IGameView&>(*this),
                                              TSessionPlaces{KeptGameFileName(), RecordsFilePath(),
                                                             ExpertTablePath(DataSearchFolders()),
                                                             ExpertTableCacheFolder()})) {
    ui->setupUi(this);
    // Both texts are taken before any status is shown, because ShowStatus overwrites the title and
    // Label2 with wording built from them.
    parts_->Title = windowTitle();
    parts_->MinusesCaption = ui->Label2->text();
    resize(862, 463 + ui->MainMenu1->sizeHint().height());
    ClearScores();
    centralWidget()->installEventFilter(this);
    ConnectActions();
    NameParts();
    ShowResumable();
    FormCreate();
}

TMainFrm::~TMainFrm() {
    // The windows beside the game show the session's story, so they go first; the session may
    // still report while it stops, so it goes before the window's parts.
    moveLogWin_.reset();
    statsWin_.reset();
    // Left to member destruction, the session would outlive the members declared after it, which
    // its last reports could still reach.
    session_.reset();
}

TTurnFlow& TMainFrm::TurnFlow() {
    return session_->Flow();
}

const TTurnFlow& TMainFrm::TurnFlow() const {
    // A const unique_ptr still yields a non-const session, so as_const is needed to pick the const
    // Flow().
    return std::as_const(*session_).Flow();
}

TComputerTurns& TMainFrm::ComputerTurns() {
    return session_->Computer();
}

TCardAnimation& TMainFrm::CardAnimation() {
    return parts_->CardAnimation;
}

const TGameStats& TMainFrm::GameStats() const {
    return session_->Story().Stats();
}

void TMainFrm::UseFileChooser(std::unique_ptr<IGameFileChooser> chooser) {
    // The chooser must not be null, since AskSaveName and AskOpenName use it unchecked; a null
    // sound player merely gives silence.
    parts_->FileChooser = std::move(chooser);
}

void TMainFrm::UseSoundPlayer(std::unique_ptr<ISoundPlayer> player) {
    parts_->SoundPlayer = std::move(player);
}

void TMainFrm::UseChartMaker(TChartMaker charts) {
    parts_->Charts = std::move(charts);
}

void TMainFrm::KeepNoGame() {
    session_->KeepNoGame();
    ShowResumable();
}

void TMainFrm::UseDialogs(TStartGameFrm* startGame, TOptionsFrm* options) {
    // Neither dialog is owned here; while `options_` is null, ApplyBackgrounds falls back to
    // colour code 0.
    startGame_ = startGame;
    options_ = options;
}

bool TMainFrm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == centralWidget() && event->type() == QEvent::Resize) {
        ui->AppBackImg->setGeometry(centralWidget()->rect());
    }
    return QMainWindow::eventFilter(watched, event);
}

void TMainFrm::closeEvent(QCloseEvent* event) {
    session_->Close();
    // The windows beside the game have no owner window, so they are closed with the game's.
    for (QWidget* beside :
         {static_cast<QWidget*>(statsWin_.get()), static_cast<QWidget*>(moveLogWin_.get())}) {
        if (beside != nullptr) {
            beside->close();
        }
    }
    QMainWindow::closeEvent(event);
}

void TMainFrm::FormCreate() {
    if (OpenCardLib("Mostrel.dll")) {
        Randomize();
    }
}

void TMainFrm::ShowScoreField() {
    ShowScores(session_->Flow().Game());
}

void TMainFrm::UpdateStatus() {
    // The hand goes first because the status completes its spoken name with the pot.
    ShowHand(session_->Flow().Hand(), !session_->CardsDealt());
    ShowStatus(session_->Status());
}

void TMainFrm::ShowResumable() {
    ShowResumable(session_->GameKept());
}

void TMainFrm::ReadSoundOption() {
    soundOn_ = ReadSoundEffects();
}
