// The main window: the five cards, the current player's status, the score grid and the commands
// that play a game.
#pragma once

#include "CardAnimation.h"
#include "ChartMaker.h"
#include "ComputerPlayers.h"
#include "ComputerTurns.h"
#include "GameFileChooser.h"
#include "GameStory.h"
#include "GameSyst.h"
#include "KeptGame.h"
#include "PictureCache.h"
#include "PictureFile.h"
#include "QemSettings.h"
#include "RecordsFile.h"
#include "RecordsKeeper.h"
#include "SoundEffects.h"
#include "TurnFlow.h"
#include "ui_Mainwin.h"

#include "AppErrorBox.h"
#include "LibLoader.h"

#include <QMainWindow>

#include <cstdint>
#include <memory>
#include <optional>

/// The names for NewGame, each cut to the game's capacity of 8 characters.
TPlayerNames PackNames(const QString& name1, const QString& name2, const QString& name3,
                       const QString& name4);

class TOptionsFrm;
class TStartGameFrm;
class TStatsFrm;

class TMainFrm : public QMainWindow, public Ui::TMainFrm, private IFlowObserver {
    Q_OBJECT

public:
    explicit TMainFrm(QWidget* parent = nullptr);
    ~TMainFrm() override;

    /// The dialogs the window opens; they are made after it, so they are handed in then.
    void UseDialogs(TStartGameFrm* startGame, TOptionsFrm* options);

    /// The progress of the program's one game; the window shows what it reports.
    TTurnFlow Flow{GameState};
    /// The cards of the current throw.
    const TCardHand& Hand = Flow.Hand();
    /// Points thrown in this turn and not yet banked.
    const std::int32_t& PointsToAdd = Flow.Pot();
    /// Plays the seats the computer holds, through the window's own commands.
    TComputerTurns Computer{Flow, [this] { RunCommand([this] { ThrowCardsBtnClick(); }); },
                            [this] { RunCommand([this] { AddScoreBtnClick(); }); }, this};
    /// Asks for the files of Save and Load; replaceable, so the window runs without a dialog.
    std::unique_ptr<IGameFileChooser> FileChooser = MakeDialogFileChooser();
    /// The game kept on closing the window in the middle of a game, for Resume Last Game.
    TKeptGame KeptGame{KeptGameFileName()};
    /// The sound setting as last read from the settings file.
    bool SoundOn = false;

    /// Reads the sound setting from the settings file into SoundOn.
    void ReadSoundOption();
    /// Reads the computer's speed from the settings file and plays at it; throws EFileError.
    void ReadComputerSpeedOption();
    /// Reads whether the line of odds shows from the settings file; throws EFileError.
    void ReadOddsLineOption();

    /// The records across games, in the user's application data folder.
    TRecordsKeeper Records{RecordsFilePath(),
                           [this](const QString& question) { return AskYesNo(question); }};
    /// The statistics of the game, collected as it is played.
    TGameStory Story{Records};
    /// Makes the Statistics window's chart; replaceable, so a test can name the chart module.
    TChartMaker Charts{ChartModuleName};

    // The settings at work in this window (MainSettings.cpp).
    /// The settings as last read and applied.
    TSavedOptions Settings;
    /// Makes the game's sounds heard; replaceable, so the window runs without an audio device.
    std::unique_ptr<ISoundPlayer> SoundPlayer = MakeAudioPlayer();
    /// The background pictures as decoded for their layers; kept from one applying of the
    /// settings to the next.
    TPictureCache BackgroundPictures{LoadBackgroundPicture};
    /// Turns the dealt cards over while "Card Animations" is on.
    TCardAnimation CardAnimation;
    /// Reads the settings file and shows every setting at once; throws EFileError.
    void ApplySettings();
    /// Plays a sound while SoundOn.
    void PlaySound(TSound sound);

    // Display of the game state.
    void ShowHand(TCardHand hand);
    void ShowNames();
    void ShowScoreField();
    void UpdateStatus();

    // The game's message boxes; each returns once the user has closed the box.
    void ShowInfo(const QString& message, const QString& caption);
    /// The box of a bank's result; `number` is what a refusal's text names.
    void ShowScoreMessage(std::int32_t code, std::int32_t number);

public slots:
    void New1Click();
    void ThrowCardsBtnClick();
    void AddScoreBtnClick();
    // Keeping games (GameFileCommands.cpp).
    void Save1Click();
    void Load1Click();
    void ResumeLastGame1Click();
    void Environment1Click();
    // Help menu (HelpCommands.cpp).
    void Rules1Click();
    void AboutJorvalen1Click();
    void AboutMostrel1Click();
    // Hint and odds (HintCommands.cpp), statistics (StatsCommands.cpp).
    void Hint1Click();
    void OddsLine1Click(bool on);
    void Statistics1Click();

protected:
    /// Keeps the program background filling the client area when the window is resized.
    bool eventFilter(QObject* watched, QEvent* event) override;
    /// Closing the window stops the computer's play at once and keeps a game in progress.
    void closeEvent(QCloseEvent* event) override;

private:
    void FormCreate();
    void ApplyBackgrounds();
    /// The picture of a card value, or of the back before the game's first throw.
    QPixmap CardPicture(int value) const;
    /// Shows the cards of the last throw turning from their backs, or at once.
    void ShowDeal(const TCardHand& before);
    /// False from New Game until the game's first throw: the cards lie face down.
    bool cardsDealt_ = false;
    void ConnectCommands();
    /// Puts a checked game in place of the game on screen, its computer seats playing on and its
    /// statistics going on from the file's (from its ledgers when the file has none).
    void TakeUpGame(const TGameSnapshot& game, const std::optional<TGameStats>& stats);
    /// The statistics to keep with the game, or none when they do not follow it.
    const TGameStats* StatsToKeep(const TGameSnapshot& game) const;
    /// Keeps the game in progress for Resume Last Game.
    void KeepGame();
    /// Enables Resume Last Game while a game is kept.
    void ShowResumable();
    /// A plain notice in the platform's standard box, titled with the application's title.
    void ShowNotice(const QString& text);
    // The computer players (ComputerCommands.cpp).
    void ConnectComputerSpeed();
    void ComputerSpeedClick(TComputerSpeed speed);
    void ShowComputerSpeed(TComputerSpeed speed);
    // Hint, odds and statistics (HintCommands.cpp, StatsCommands.cpp).
    void ConnectHints();
    void ShowOddsLine(bool on);
    /// Writes the odds of the moment into the line of odds while it shows.
    void ShowOdds();
    void ConnectStats();
    std::optional<double> WinChanceNow(std::int32_t player);
    /// A question in the platform's standard box; true for Yes.
    bool AskYesNo(const QString& question);
    TStatsFrm* statsWin_ = nullptr;
    /// Plays one step of the game as the flow reports it (TurnCommands.cpp).
    void OnFlowEvent(const TFlowEvent& event, const TTurnFlow& flow) override;
    /// Enables the two buttons as the phase allows.
    void ShowButtons(TPhase phase);

    TStartGameFrm* startGame_ = nullptr;
    TOptionsFrm* options_ = nullptr;
    TSoundObserver sounds_{[this](TSound sound) { PlaySound(sound); }};
    /// The players of the computer seats of the game in progress.
    TComputerPlayers computerPlayers_{ExpertTablePath(LibrarySearchFolders())};
    /// The hand before the last throw, for the cards' turn.
    TCardHand beforeThrow_{};
};

extern TMainFrm* MainFrm;
