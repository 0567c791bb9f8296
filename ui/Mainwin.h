// The main window: the five cards, the current player's status, the score grid and the commands
// that play a game.
#pragma once

// The window observes the game's flow; everything else it works with is only named here.
#include "TurnFlow.h"

#include <QMainWindow>

#include <cstdint>
#include <memory>
#include <optional>

namespace Ui {
class TMainFrm;
}

class IGameFileChooser;
class TChartMaker;
class ISoundPlayer;
class TCardAnimation;
class TComputerTurns;
class TOptionsFrm;
class TStartGameFrm;
class TStatsFrm;
enum class TComputerSpeed;
struct TGameStats;

/// The names for NewGame, each cut to the game's capacity of 8 characters.
TPlayerNames PackNames(const QString& name1, const QString& name2, const QString& name3,
                       const QString& name4);

class TMainFrm : public QMainWindow, private IFlowObserver {
    Q_OBJECT

public:
    explicit TMainFrm(QWidget* parent = nullptr);
    ~TMainFrm() override;

    /// The dialogs the window opens; they are made after it, so they are handed in then.
    void UseDialogs(TStartGameFrm* startGame, TOptionsFrm* options);

    /// The progress of the program's one game; the window shows what it reports.
    TTurnFlow& TurnFlow();
    const TTurnFlow& TurnFlow() const;
    /// Plays the seats the computer holds, through the window's own commands.
    TComputerTurns& ComputerTurns();
    /// Turns the dealt cards over while "Card Animations" is on.
    TCardAnimation& CardAnimation();
    /// The statistics of the game, collected as it is played.
    const TGameStats& GameStats() const;
    /// The sound setting as last read from the settings file.
    bool SoundOn() const { return soundOn_; }
    /// Asks for the files of Save and Load in place of the file dialog.
    void UseFileChooser(std::unique_ptr<IGameFileChooser> chooser);
    /// Makes the game's sounds heard through another player than the audio device.
    void UseSoundPlayer(std::unique_ptr<ISoundPlayer> player);
    /// Makes the Statistics window's chart through another maker (a test names the module's file).
    void UseChartMaker(TChartMaker charts);
    /// Keeps no game on closing: the games played are not the player's (a tool's, say).
    void KeepNoGame();
    /// Opens a game file as File, Load does with the file chosen: a valid game takes the place
    /// of the one on screen, anything else is answered with a box and changes nothing.
    void OpenGameFile(const QString& fileName);

    /// Reads the sound setting from the settings file.
    void ReadSoundOption();
    /// Reads the computer's speed from the settings file and plays at it; throws EFileError.
    void ReadComputerSpeedOption();
    /// Reads whether the line of odds shows from the settings file; throws EFileError.
    void ReadOddsLineOption();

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
    /// The window's collaborators (MainParts.h), apart so that users of the window do not
    /// compile them.
    struct TParts;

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

    std::unique_ptr<Ui::TMainFrm> ui;
    std::unique_ptr<TParts> parts_;
    bool soundOn_ = false;
    TStartGameFrm* startGame_ = nullptr;
    TOptionsFrm* options_ = nullptr;
    /// The hand before the last throw, for the cards' turn.
    TCardHand beforeThrow_{};
};

extern TMainFrm* MainFrm;
