// Every command of the main window in one place: each menu item and button wired to its handler,
// and the handlers, which hand the game's commands to the session and open the windows.
#include "ui/mainwindow/MainParts.h"
#include "ui/mainwindow/Mainwin.h"
#include "ui_Mainwin.h"

#include "diagnostics/LogCategories.h"
#include "platform/AppErrorBox.h"
#include "session/GameSession.h"
#include "settings/ComputerSpeed.h"
#include "settings/LanguageChoice.h"
#include "settings/NewGameChoices.h"
#include "settings/OddsLine.h"
#include "settings/QemSettings.h"
#include "settings/windows/OptionsWin.h"
#include "ui/dialogs/AboutBoxes.h"
#include "ui/dialogs/GuideWin.h"
#include "ui/dialogs/MoveLogWin.h"
#include "ui/dialogs/RulesWin.h"
#include "ui/dialogs/StartWin.h"
#include "ui/dialogs/StatsWin.h"
#include "ui/mainwindow/LanguageMenu.h"

#include <QActionGroup>

namespace {

struct TSpeedItem {
    QAction* Ui::TMainFrm::*Action;
    TComputerSpeed Speed;
};

constexpr TSpeedItem SpeedItems[] = {
    {&Ui::TMainFrm::Slow1, TComputerSpeed::Slow},
    {&Ui::TMainFrm::Normal1, TComputerSpeed::Normal},
    {&Ui::TMainFrm::Fast1, TComputerSpeed::Fast},
    {&Ui::TMainFrm::Instant1, TComputerSpeed::Instant},
};

} // namespace

void TMainFrm::ConnectActions() {
    // Every command runs through the general error box, so an error it does not handle ends
    // that command and the program goes on.
    const auto command = [this](void (TMainFrm::*handler)()) {
        return [this, handler] { RunCommand([this, handler] { (this->*handler)(); }); };
    };
    connect(ui->New1, &QAction::triggered, this, command(&TMainFrm::New1Click));
    connect(ui->Save1, &QAction::triggered, this, command(&TMainFrm::SaveGame));
    connect(ui->Load1, &QAction::triggered, this, command(&TMainFrm::LoadGame));
    connect(ui->ResumeLastGame1, &QAction::triggered, this, command(&TMainFrm::ResumeLastGame));
    connect(ui->File1, &QMenu::aboutToShow, this, qOverload<>(&TMainFrm::ShowResumable));
    connect(ui->Exit1, &QAction::triggered, this, &TMainFrm::close);
    connect(ui->Environment1, &QAction::triggered, this, command(&TMainFrm::Environment1Click));
    auto* speeds = new QActionGroup(this);
    for (const TSpeedItem& item : SpeedItems) {
        QAction* action = ui.get()->*item.Action;
        speeds->addAction(action);
        const TComputerSpeed speed = item.Speed;
        connect(action, &QAction::triggered, this,
                [this, speed] { RunCommand([this, speed] { SetComputerSpeed(speed); }); });
    }
    connect(ui->OddsLine1, &QAction::triggered, this,
            [this](bool on) { RunCommand([this, on] { SetOddsLine(on); }); });
    connect(ui->Rules1, &QAction::triggered, this, command(&TMainFrm::ShowRules));
    connect(ui->Hint1, &QAction::triggered, this, command(&TMainFrm::ShowHintBox));
    connect(ui->Statistics1, &QAction::triggered, this, command(&TMainFrm::ShowStatistics));
    connect(ui->MoveLog1, &QAction::triggered, this, command(&TMainFrm::ShowMoveLog));
    connect(ui->PlayersGuide1, &QAction::triggered, this, command(&TMainFrm::ShowPlayersGuide));
    connect(&session_->Moves(), &TMoveLog::Cleared, this, &TMainFrm::ShowMoveLogItem);
    connect(ui->AboutJorvalen1, &QAction::triggered, this, command(&TMainFrm::ShowAboutJorvalen));
    connect(ui->AboutMostrel1, &QAction::triggered, this, command(&TMainFrm::ShowAboutMostrel));
    connect(ui->ThrowCardsBtn, &QPushButton::clicked, this, command(&TMainFrm::ThrowCardsBtnClick));
    connect(ui->AddScoreBtn, &QPushButton::clicked, this, command(&TMainFrm::AddScoreBtnClick));
    parts_->LanguageMenu = AddLanguageMenu(*ui->Options1);
    ShowComputerSpeed(TComputerSpeed::Normal);
    ShowOddsLine(false);
}

// --- The game ------------------------------------------------------------------------------------

void TMainFrm::New1Click() {
    if (startGame_ == nullptr) {
        return;
    }
    // The computer waits while the player decides; a cancelled dialog lets it go on.
    session_->PauseComputer();
    startGame_->exec();
    if (startGame_->Cancelled) {
        session_->ContinueComputer();
        return;
    }
    const QStringList typed = startGame_->Names();
    session_->NewGame(static_cast<std::uint8_t>(startGame_->NumOfPlayersIndex() + 2),
                      PackNames(typed[0], typed[1], typed[2], typed[3]), startGame_->Seats(),
                      startGame_->Rules());
    // Kept for the next start of the program once the game is under way; a settings file that
    // cannot be written is reported after the game has begun.
    const TNewGameChoices choices = startGame_->Choices();
    if (choices != parts_->NewGameChoices) {
        parts_->NewGameChoices = choices;
        WriteNewGameChoices(choices);
    }
}

void TMainFrm::ThrowCardsBtnClick() {
    session_->ThrowCards();
}

void TMainFrm::AddScoreBtnClick() {
    session_->AddPoints();
}

void TMainFrm::SaveGame() {
    session_->SaveGame();
}

void TMainFrm::LoadGame() {
    session_->LoadGame();
}

void TMainFrm::ResumeLastGame() {
    session_->ResumeLastGame();
}

void TMainFrm::OpenGameFile(const QString& fileName, const QByteArray& fileBytes) {
    session_->LoadGameFile(fileName, fileBytes);
}

// --- Options -------------------------------------------------------------------------------------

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

void TMainFrm::SetComputerSpeed(TComputerSpeed speed) {
    ShowComputerSpeed(speed);
    WriteComputerSpeed(speed);
}

void TMainFrm::ReadComputerSpeedOption() {
    ShowComputerSpeed(ReadComputerSpeed());
}

void TMainFrm::ShowComputerSpeed(TComputerSpeed speed) {
    for (const TSpeedItem& item : SpeedItems) {
        (ui.get()->*item.Action)->setChecked(item.Speed == speed);
    }
    session_->SetComputerPace(PaceOf(speed));
}

void TMainFrm::SetOddsLine(bool on) {
    ShowOddsLine(on);
    WriteOddsLine(on);
}

void TMainFrm::ReadOddsLineOption() {
    ShowOddsLine(ReadOddsLine());
}

void TMainFrm::ReadNewGameOption() {
    std::string refusedRules;
    const std::optional<TNewGameChoices> choices = ReadNewGameChoices(&refusedRules);
    if (!refusedRules.empty()) {
        qCWarning(LogSettings).noquote()
            << "the new game's rules in the settings cannot be played; the designed rules are"
               " offered:"
            << QString::fromStdString(refusedRules);
    }
    if (choices) {
        parts_->NewGameChoices = *choices;
        if (startGame_ != nullptr) {
            startGame_->ShowChoices(*choices);
        }
    }
}

void TMainFrm::ReadLanguageOption() {
    ShowLanguageChoice(*parts_->LanguageMenu, ReadLanguageChoice());
}

void TMainFrm::ShowOddsLine(bool on) {
    ui->OddsLine1->setChecked(on);
    ui->OddsLbl->setVisible(on);
    ShowOdds();
}

// --- Help ----------------------------------------------------------------------------------------

void TMainFrm::ShowRules() {
    // Made for each showing, like the message boxes: nothing of it needs to outlive the read.
    // The rules of the game in play; before the first game, the flow holds the designed ones.
    TRulesFrm rules(session_->Flow().Rules(), this);
    rules.exec();
}

void TMainFrm::ShowHintBox() {
    session_->ShowHint();
}

void TMainFrm::ShowStatistics() {
    if (statsWin_ == nullptr) {
        // Made on first use and kept, so it opens where it was left.
        statsWin_ = std::make_unique<TStatsFrm>(
            session_->Story(), [this](std::int32_t player) { return session_->WinChance(player); },
            parts_->Charts, [this] { return session_->Review(); });
    }
    statsWin_->Refresh();
    ShowBeside(*statsWin_);
}

void TMainFrm::ShowMoveLog() {
    if (moveLogWin_ == nullptr) {
        moveLogWin_ = std::make_unique<TMoveLogFrm>(session_->Moves());
    }
    // Its lines read whole only at its own width.
    ShowBeside(*moveLogWin_, true);
}

void TMainFrm::ShowPlayersGuide() {
    if (guideWin_ == nullptr) {
        guideWin_ = std::make_unique<TGuideFrm>();
    }
    // The numbers of the game in play; before the first game, the flow holds the designed ones.
    guideWin_->ShowRules(session_->Flow().Rules());
    // Its headings and sentences read well only at its own width.
    ShowBeside(*guideWin_, true);
}

void TMainFrm::ShowMoveLogItem() {
    const bool offered = session_->Moves().ComputerPlays();
    ui->MoveLog1->setVisible(offered);
    if (!offered && moveLogWin_ != nullptr) {
        moveLogWin_->close();
    }
}

void TMainFrm::ShowAboutJorvalen() {
    ::ShowAboutJorvalen(this);
}

void TMainFrm::ShowAboutMostrel() {
    ::ShowAboutMostrel(this);
}
