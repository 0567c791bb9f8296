#include "Mainwin.h"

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
    for (int k = 1; k <= MaxPlayers; ++k) {
        names[k] = CutToChars(given[k - 1], NameCapacity).toStdString();
    }
    return names;
}

TMainFrm::TMainFrm(QWidget* parent) : QMainWindow(parent) {
    setupUi(this);
    resize(862, 463 + MainMenu1->sizeHint().height());
    ClearGrid(*ScoreField);
    centralWidget()->installEventFilter(this);
    ConnectCommands();
    ConnectComputerSpeed();
    ConnectHints();
    ConnectStats();
    Computer.SetChooser([this](const TTurnFlow& flow) { return computerPlayers_.WantsBank(flow); });
    Flow.AddObserver(sounds_);
    Flow.AddObserver(*this);
    ShowResumable();
    Flow.AddObserver(Story);
    FormCreate();
}

TMainFrm::~TMainFrm() {
    Flow.RemoveObserver(Story);
    Flow.RemoveObserver(*this);
    Flow.RemoveObserver(sounds_);
}

void TMainFrm::UseDialogs(TStartGameFrm* startGame, TOptionsFrm* options) {
    startGame_ = startGame;
    options_ = options;
}

bool TMainFrm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == centralWidget() && event->type() == QEvent::Resize) {
        AppBackImg->setGeometry(centralWidget()->rect());
    }
    return QMainWindow::eventFilter(watched, event);
}

void TMainFrm::closeEvent(QCloseEvent* event) {
    Computer.Stop();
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
        return [this, handler] { RunCommand([this, handler] { (this->*handler)(); }); };
    };
    connect(New1, &QAction::triggered, this, command(&TMainFrm::New1Click));
    connect(Save1, &QAction::triggered, this, command(&TMainFrm::Save1Click));
    connect(Load1, &QAction::triggered, this, command(&TMainFrm::Load1Click));
    connect(ResumeLastGame1, &QAction::triggered, this, command(&TMainFrm::ResumeLastGame1Click));
    connect(File1, &QMenu::aboutToShow, this, &TMainFrm::ShowResumable);
    connect(Exit1, &QAction::triggered, this, &TMainFrm::close);
    connect(Environment1, &QAction::triggered, this, command(&TMainFrm::Environment1Click));
    connect(Rules1, &QAction::triggered, this, command(&TMainFrm::Rules1Click));
    connect(AboutJorvalen1, &QAction::triggered, this, command(&TMainFrm::AboutJorvalen1Click));
    connect(AboutMostrel1, &QAction::triggered, this, command(&TMainFrm::AboutMostrel1Click));
    connect(ThrowCardsBtn, &QPushButton::clicked, this, command(&TMainFrm::ThrowCardsBtnClick));
    connect(AddScoreBtn, &QPushButton::clicked, this, command(&TMainFrm::AddScoreBtnClick));
}

void TMainFrm::ShowHand(TCardHand hand) {
    QLabel* const cards[] = {Card1, Card2, Card3, Card4, Card5};
    QLabel* const held[] = {Card1Held, Card2Held, Card3Held, Card4Held, Card5Held};
    // A redraw shows the true state, so a turn of the cards still under way ends first.
    CardAnimation.Finish();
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
}

void TMainFrm::ShowNames() {
    for (int p = 1; p <= GameState.NumPlayers; ++p) {
        SetGridCell(*ScoreField, p - 1, 0, CutToChars(NameOf(p), 2));
    }
}

void TMainFrm::ShowScoreField() {
    int newest = 0;
    for (int p = 1; p <= GameState.NumPlayers; ++p) {
        for (int r = 1; r <= GameState.ScoreCount[p]; ++r) {
            SetGridCell(*ScoreField, p - 1, r, QString::number(GameState.Scores[p].At(r)));
        }
        newest = std::max(newest, static_cast<int>(GameState.ScoreCount[p]));
    }
    // The latest totals stay in sight however long the game runs.
    ShowGridRow(*ScoreField, newest);
}

void TMainFrm::UpdateStatus() {
    const std::int32_t p = GetCurPlayer();
    PlayerName->setText(NameOf(p));
    StatusLbl->setText(FillNumber(QString::fromLatin1(GetStatusText(p)), GetScore(p)));
    ShowHand(Hand);
    ScoreLbl->setText(QString::number(GetScore(p)));
    MinusesCount->setText(QString::number(GameState.Minuses[p]));
    ScoreToAdd->setText(QString::number(PointsToAdd));
    ShowOdds();
}

void TMainFrm::ShowInfo(const QString& message, const QString& caption) {
    TMessageFrm box(this);
    box.SetCaption(caption);
    box.SetMessage(message);
    // The boxes of the computer's own moves close by themselves; OK closes them sooner.
    if (Computer.Moving()) {
        QTimer::singleShot(Computer.Pace().BoxMs, &box, &QDialog::accept);
    }
    box.exec();
}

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

void TMainFrm::Environment1Click() {
    if (options_ != nullptr) {
        options_->exec();
    }
    // One read, so a file that cannot be read is reported once.
    RunCommand([this] {
        ReadSoundOption();
        ApplySettings();
    });
}

void TMainFrm::ReadSoundOption() {
    SoundOn = ReadSoundEffects();
}
