// The main window: the five cards, the current player's status, the score grid and the menus.
// It shows the game that its session plays and hands every command on to the session.
#pragma once

// Users of the window play its game through the flow, so the flow comes with it.
#include "engine/TurnFlow.h"
#include "session/GameView.h"

#include <QMainWindow>
#include <QStringList>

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
class TGameSession;
class TGuideFrm;
class TMoveLogFrm;
class TNewsLine;
class TSpokenNotice;
class TOptionsFrm;
class TStartGameFrm;
class TStatsFrm;
enum class TComputerSpeed;
struct TGameStats;

/// The names for NewGame, each cut to the game's capacity of 8 characters.
TPlayerNames PackNames(const QString& name1, const QString& name2, const QString& name3,
                       const QString& name4);

class TMainFrm : public QMainWindow, private IGameView {
    Q_OBJECT

public:
    explicit TMainFrm(QWidget* parent = nullptr);
    ~TMainFrm() override;

    /// The dialogs the window opens; they are made after it, so they are handed in then.
    void UseDialogs(TStartGameFrm* startGame, TOptionsFrm* options);

    /// The session that plays the program's one game; the window shows what it reports.
    TGameSession& Session() { return *session_; }
    TTurnFlow& TurnFlow();
    const TTurnFlow& TurnFlow() const;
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
    void OpenGameFile(const QString& fileName, const QByteArray& fileBytes = {});

    /// Reads the sound setting from the settings file.
    void ReadSoundOption();
    /// Reads the computer's speed from the settings file and plays at it; throws EFileError.
    void ReadComputerSpeedOption();
    /// Reads whether the line of odds shows from the settings file; throws EFileError.
    void ReadOddsLineOption();
    /// Reads the players of the last new game from the settings file into the new-game dialog;
    /// throws EFileError.
    void ReadNewGameOption();
    /// Reads the language chosen in the settings file into Options, Language (the language
    /// spoken was chosen at start-up); throws EFileError.
    void ReadLanguageOption();

    /// Reads the settings file and shows every setting at once; throws EFileError.
    void ApplySettings();

    // Display of the game state.
    void ShowScoreField();
    void UpdateStatus();

public slots:
    // The game's own commands.
    void New1Click();
    void ThrowCardsBtnClick();
    void AddScoreBtnClick();
    void Environment1Click();
    // The commands beyond them, named for what they do.
    void SaveGame();
    void LoadGame();
    void ResumeLastGame();
    void ShowRules();
    void ShowAboutJorvalen();
    void ShowAboutMostrel();
    void ShowHintBox();
    void SetOddsLine(bool on);
    void ShowStatistics();
    void ShowMoveLog();
    /// Help, Player's Guide...: the guide in the player's language, beside the game.
    void ShowPlayersGuide();
    /// Raises the shown windows read beside the game over it again.
    void RaiseBesideWindows();
    /// New Game, asked for in a box of the computer's, once the move that box told of is done.
    void NewGameWhenIdle();
    void SetComputerSpeed(TComputerSpeed speed);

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
    /// Makes every menu action and button do its command (MainActions.cpp).
    void ConnectActions();
    void ApplyBackgrounds();
    /// The picture of a card value, or of the back while the cards lie face down.
    QPixmap CardPicture(int value) const;
    void ShowResumable();
    void ShowComputerSpeed(TComputerSpeed speed);
    void ShowOddsLine(bool on);
    /// Writes the odds of the moment into the line of odds while it shows.
    void ShowOdds();
    /// A plain box in the platform's standard look, titled with the application's title.
    void ShowPlainBox(const QString& text);
    /// Shows a window that is read beside the game (its own window, never kept above the game),
    /// placed beside the main window the first time; the game's keys work in it. With
    /// `wholeOnly` it is placed only where it keeps its own size.
    void ShowBeside(QWidget& window, bool wholeOnly = false);
    /// Offers the move log while the game has a computer seat.
    void ShowMoveLogItem();
    /// The actions of the game's keys, menus and buttons alike, for the windows beside it.
    QList<QAction*> GameKeys();

    // The window to assistive technology (MainAccess.cpp).
    /// Names the parts that show a picture or a bare number; again after a change of language.
    void NameParts();
    void TellHand(const TCardHand& hand);
    void TellStatus(const TStatusView& status);
    /// Tells the news to assistive technology; empty news tells nothing. The hand, which has the
    /// focus while the game is played, reads it unless `toHand` is false.
    void TellNews(const QString& news, bool toHand = true);

    // What the session asks to be shown (MainView.cpp).
    void ShowHand(const TCardHand& hand, bool faceDown) override;
    void ShowDeal(const TCardHand& before) override;
    void ClearScores() override;
    void ShowNames(const TGameState& game) override;
    void ShowScores(const TGameState& game) override;
    void ShowStatus(const TStatusView& status) override;
    void ShowCommands(bool canThrow, bool canBank) override;
    void ShowNews(const TMoveNews& news) override;
    void ShowMessage(const TGameMessage& message) override;
    bool ShowGameOver(const TGameOver& over) override;
    void PlaySound(TSound sound) override;
    void ShowResumable(bool kept) override;
    void ShowHint(const THint& hint, const std::string& name, bool twoPlayers) override;
    QString AskSaveName() override;
    QString AskOpenName() override;
    bool Ask(TQuestion question, const TRecordsFault& fault) override;
    void ShowNotice(const TNotice& notice) override;
    void ShowSolveProgress(double fraction, double secondsLeft) override;
    void EndSolveProgress() override;
    void ShowFileError(const TFileFault& fault) override;
    void ShowError(const QString& message) override;

    std::unique_ptr<Ui::TMainFrm> ui;
    std::unique_ptr<TParts> parts_;
    std::unique_ptr<TGameSession> session_;
    bool soundOn_ = false;
    /// New Game was asked for while the game could not yet take it.
    bool newGameWaiting_ = false;
    /// False while the cards lie face down (before the game's first throw).
    bool cardsFaceUp_ = false;
    /// Carries each move's news to assistive technology.
    TNewsLine* newsLine_ = nullptr;
    /// Says each move at once, wherever the focus is.
    TSpokenNotice* notice_ = nullptr;
    /// The hand as last shown, named with the pot once the status brings it.
    TCardHand spokenHand_{};
    /// The news told so far by the command under way, read together by the hand.
    QStringList commandNews_;
    TStartGameFrm* startGame_ = nullptr;
    TOptionsFrm* options_ = nullptr;
    // Windows of their own beside the game, made on first use; they go with the main window.
    std::unique_ptr<TStatsFrm> statsWin_;
    std::unique_ptr<TMoveLogFrm> moveLogWin_;
    std::unique_ptr<TGuideFrm> guideWin_;
};

extern TMainFrm* MainFrm;
