/*
 * Builds the main window, joins its menus and buttons to their commands, and draws the game's
 * state into the cards, labels and score grid. The window registers itself as an observer of the
 * flow held in parts_, so the game's steps come back to it as events. The display methods keep no
 * copy of the game: they read GameState and the flow afresh at each call. Dialogs arrive through
 * UseDialogs after construction, so their pointers stay null until then.
 */
#include "Mainwin.h"
#include "MainParts.h"
#include "ui_Mainwin.h"

#include "AppErrorBox.h"
#include "Mostrels.h"
#include "MsgForm.h"
#include "OptionsWin.h"
#include "PlayerText.h"
#include "QemSettings.h"
#include "ScoreGrid.h"

#include <QCloseEvent>
#include <QEvent>
#include <QMessageBox>
#include <QTimer>

#include <algorithm>

TMainFrm* MainFrm = nullptr;

namespace {

QString NameOf(std::int32_t player) {
    return QString::fromStdString(GameState.PlayerNames[player]);
}

} // namespace

TPlayerNames PackNames(const QString& name1, const QString& name2, const QString& name3,
                       const QString& name4) {
    TPlayerNames names;
    const QString given[] = {name1, name2, name3, name4};
    // The names count from 1 and the given array from 0, so names[1] takes name1.
    for (int k = 1; k <= MaxPlayers; ++k) {
        names[k] = CutToName(given[k - 1]).toStdString();
    }
    return names;
}

// The order matters: setupUi creates the widgets that the Connect methods dereference, so it must
// run before them.
TMainFrm::TMainFrm(QWidget* parent)
    : QMainWindow(parent), ui(std::make_unique<Ui::TMainFrm>()),
      parts_(std::make_unique<TParts>(*this)) {
    ui->setupUi(this);
    // The menu bar's height is added on top, so the area below it keeps 463 pixels whatever the
    // platform's menu height.
    resize(862, 463 + ui->MainMenu1->sizeHint().height());
    ClearGrid(*ui->ScoreField);
    centralWidget()->installEventFilter(this);
    ConnectCommands();
    ConnectComputerSpeed();
    ConnectHints();
    ConnectStats();
    parts_->Computer.SetChooser(
        [this](const TTurnFlow& flow) { return parts_->ComputerPlayers.WantsBank(flow); });
    parts_->Flow.AddObserver(parts_->Sounds);
    parts_->Flow.AddObserver(*this);
    ShowResumable();
    parts_->Flow.AddObserver(parts_->Story);
    FormCreate();
}

// The observers are taken off in the reverse order of their adding. This body runs before parts_
// is destroyed, so the flow and its observers all still exist here.
TMainFrm::~TMainFrm() {
    parts_->Flow.RemoveObserver(parts_->Story);
    parts_->Flow.RemoveObserver(*this);
    parts_->Flow.RemoveObserver(parts_->Sounds);
}

TTurnFlow& TMainFrm::TurnFlow() {
    return parts_->Flow;
}

const TTurnFlow& TMainFrm::TurnFlow() const {
    return parts_->Flow;
}

TComputerTurns& TMainFrm::ComputerTurns() {
    return parts_->Computer;
}

TCardAnimation& TMainFrm::CardAnimation() {
    return parts_->CardAnimation;
}

const TGameStats& TMainFrm::GameStats() const {
    return parts_->Story.Stats();
}

// The window takes ownership and drops the former chooser. It must not be null, because Save1Click
// and Load1Click call through it unchecked.
void TMainFrm::UseFileChooser(std::unique_ptr<IGameFileChooser> chooser) {
    parts_->FileChooser = std::move(chooser);
}

// A null player is allowed and silences the game, as PlaySound tests for it.
void TMainFrm::UseSoundPlayer(std::unique_ptr<ISoundPlayer> player) {
    parts_->SoundPlayer = std::move(player);
}

void TMainFrm::UseChartMaker(TChartMaker charts) {
    parts_->Charts = std::move(charts);
}

// Swaps the store rather than setting a flag, so closeEvent still goes through KeepGame. Resume
// Last Game is brought up to date when the File menu next opens.
void TMainFrm::KeepNoGame() {
    parts_->KeptGame = TKeptGame(QString());
}

// Only plain pointers are stored, so both dialogs must outlive their use by the window.
void TMainFrm::UseDialogs(TStartGameFrm* startGame, TOptionsFrm* options) {
    startGame_ = startGame;
    options_ = options;
}

// The event is passed on rather than consumed, so the central widget still handles its own resize.
bool TMainFrm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == centralWidget() && event->type() == QEvent::Resize) {
        ui->AppBackImg->setGeometry(centralWidget()->rect());
    }
    return QMainWindow::eventFilter(watched, event);
}

// The computer stops first, so it makes no move while the snapshot is taken or a notice from
// KeepGame is open. Unlike Save1Click, nothing continues it afterwards.
void TMainFrm::closeEvent(QCloseEvent* event) {
    parts_->Computer.Stop();
    KeepGame();
    QMainWindow::closeEvent(event);
}

void TMainFrm::FormCreate() {
    if (OpenCardLib("Mostrel.dll")) {
        Randomize();
    }
}

void TMainFrm::ConnectCommands() {
    // Every command runs through the general error box, so an error it does not handle ends
    // that command and the program goes on.
    const auto command = [this](void (TMainFrm::*handler)()) {
        // Both lambdas copy the handler, since they outlive this call. Taking no argument, they
        // also drop the checked flag that triggered and clicked carry.
        return [this, handler] { RunCommand([this, handler] { (this->*handler)(); }); };
    };
    connect(ui->New1, &QAction::triggered, this, command(&TMainFrm::New1Click));
    connect(ui->Save1, &QAction::triggered, this, command(&TMainFrm::Save1Click));
    connect(ui->Load1, &QAction::triggered, this, command(&TMainFrm::Load1Click));
    connect(ui->ResumeLastGame1, &QAction::triggered, this,
            command(&TMainFrm::ResumeLastGame1Click));
    connect(ui->File1, &QMenu::aboutToShow, this, &TMainFrm::ShowResumable);
    // close leads to closeEvent, so Exit keeps a game in progress just as closing the window does.
    connect(ui->Exit1, &QAction::triggered, this, &TMainFrm::close);
    connect(ui->Environment1, &QAction::triggered, this, command(&TMainFrm::Environment1Click));
    connect(ui->Rules1, &QAction::triggered, this, command(&TMainFrm::Rules1Click));
    connect(ui->AboutJorvalen1, &QAction::triggered, this, command(&TMainFrm::AboutJorvalen1Click));
    connect(ui->AboutMostrel1, &QAction::triggered, this, command(&TMainFrm::AboutMostrel1Click));
    connect(ui->ThrowCardsBtn, &QPushButton::clicked, this, command(&TMainFrm::ThrowCardsBtnClick));
    connect(ui->AddScoreBtn, &QPushButton::clicked, this, command(&TMainFrm::AddScoreBtnClick));
}

void TMainFrm::ShowHand(TCardHand hand) {
    QLabel* const cards[] = {ui->Card1, ui->Card2, ui->Card3, ui->Card4, ui->Card5};
    QLabel* const held[] = {ui->Card1Held, ui->Card2Held, ui->Card3Held, ui->Card4Held,
                            ui->Card5Held};
    // A redraw shows the true state, so a turn of the cards still under way ends first.
    parts_->CardAnimation.Finish();
    for (int k = 1; k <= HandSize; ++k) {
        const QPixmap picture = CardPicture(hand[k].Value);
        // A missing picture empties the label, so no old face stays behind. ApplySettings takes an
        // empty first card to mean that no cards are on the table.
        if (picture.isNull()) {
            cards[k - 1]->clear();
        } else {
            cards[k - 1]->setPixmap(picture);
        }
    }
    for (int k = 1; k <= HandSize; ++k) {
        held[k - 1]->setVisible(hand[k].Held != 0);
    }
}

// Player p owns grid column p - 1. Row 0 holds the shortened name, which leaves row r for the
// player's score r.
void TMainFrm::ShowNames() {
    for (int p = 1; p <= GameState.NumPlayers; ++p) {
        SetGridCell(*ui->ScoreField, p - 1, 0, CutToChars(NameOf(p), 2));
    }
}

// Writes only the cells the ledgers fill and clears none, so rows from a longer game would remain
// unless the grid is cleared first. With 3 and 5 scores, newest ends at 5 and that row is brought
// into view; with no scores it stays at 0, the row of names.
void TMainFrm::ShowScoreField() {
    int newest = 0;
    for (int p = 1; p <= GameState.NumPlayers; ++p) {
        for (int r = 1; r <= GameState.ScoreCount[p]; ++r) {
            SetGridCell(*ui->ScoreField, p - 1, r, QString::number(GameState.Scores[p].At(r)));
        }
        newest = std::max(newest, static_cast<int>(GameState.ScoreCount[p]));
    }
    // The latest totals stay in sight however long the game runs.
    ShowGridRow(*ui->ScoreField, newest);
}

// Redraws everything about the current player. ShowHand inside it ends a turn of the cards under
// way, so an animation has to be started after this call, not before.
void TMainFrm::UpdateStatus() {
    const std::int32_t p = GetCurPlayer();
    ui->PlayerName->setText(NameOf(p));
    ui->StatusLbl->setText(FillNumber(QString::fromLatin1(GetStatusText(p)), GetScore(p)));
    ShowHand(parts_->Flow.Hand());
    ui->ScoreLbl->setText(QString::number(GetScore(p)));
    ui->MinusesCount->setText(QString::number(GameState.Minuses[p]));
    ui->ScoreToAdd->setText(QString::number(parts_->Flow.Pot()));
    ShowOdds();
}

void TMainFrm::ShowInfo(const QString& message, const QString& caption) {
    TMessageFrm box(this);
    box.SetCaption(caption);
    box.SetMessage(message);
    // The boxes of the computer's own moves close by themselves; OK closes them sooner.
    if (parts_->Computer.Moving()) {
        // Set before exec, which blocks until the box closes; the timer fires inside its event
        // loop. With the box as receiver, a timer still pending when the box is destroyed does
        // nothing.
        QTimer::singleShot(parts_->Computer.Pace().BoxMs, &box, &QDialog::accept);
    }
    box.exec();
}

// Fills number into the two gate refusals: 35 gives "You need to score 35 more points to add
// them". The other boxes ignore it.
void TMainFrm::ShowScoreMessage(std::int32_t code, std::int32_t number) {
    TMessageFrm box(this);
    const QColor errorRed(0xFF, 0x00, 0x00);
    switch (code) {
    case SubmitStillInGate:
        box.SetCaption(QStringLiteral("ERROR"), errorRed);
        box.SetMessage(FillNumber(
            QStringLiteral("You are in a gate. You need to score %d more points to add them"),
            number));
        break;
    case SubmitStartingGate:
        box.SetCaption(QStringLiteral("ERROR"), errorRed);
        box.SetMessage(FillNumber(
            QStringLiteral("You must score at least %d more points to pass the starting gate"),
            number));
        break;
    case SubmitOver940:
        box.SetCaption(QStringLiteral("ERROR"), errorRed);
        box.SetMessage(QStringLiteral("You may not have more than 940 points in the final gate"));
        break;
    // Any code not listed above shows the winning box, so a new kind of refusal needs its own
    // case.
    default:
        box.SetCaption(QStringLiteral("CONGRATS !"), QColor(0x00, 0x00, 0xFF));
        box.SetMessage(QStringLiteral("You have passed the final gate. You win!"));
        break;
    }
    box.exec();
}

void TMainFrm::ShowNotice(const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, QGuiApplication::applicationDisplayName(), text,
                    QMessageBox::Ok, this);
    box.exec();
}

// The dialog's result is not looked at: the settings are read again even after a cancel, or when
// no dialog was handed in.
void TMainFrm::Environment1Click() {
    if (options_ != nullptr) {
        options_->exec();
    }
    // One read, so a file that cannot be read is reported once.
    RunCommand([this] {
        // An error thrown here skips ApplySettings, so the window keeps the appearance it had.
        ReadSoundOption();
        ApplySettings();
    });
}

void TMainFrm::ReadSoundOption() {
    // If the read throws, the assignment does not happen and the last known setting stays in
    // force.
    soundOn_ = ReadSoundEffects();
}
