// The main window: the five cards, the current player's status, the score grid and the commands
// that play a game.
#pragma once

#include "GameSyst.h"
#include "ui_Mainwin.h"

#include <QMainWindow>

#include <cstdint>

/// The names for NewGame, each cut to the game's capacity of 8 characters.
TPlayerNames PackNames(const QString& name1, const QString& name2, const QString& name3,
                       const QString& name4);

class TMainFrm : public QMainWindow, public Ui::TMainFrm {
    Q_OBJECT

public:
    explicit TMainFrm(QWidget* parent = nullptr);

    /// The cards of the current throw.
    TCardHand Hand;
    /// Points thrown in this turn and not yet banked.
    std::int32_t PointsToAdd = 0;
    /// The sound setting as last read from the settings file.
    bool SoundOn = false;

    /// Reads the sound setting from the settings file into SoundOn.
    void ReadSoundOption();

    // Display of the game state.
    void ShowHand(TCardHand hand);
    void ShowNames();
    void ShowScoreField();
    void UpdateStatus();

    // The game's message boxes; each returns once the user has closed the box.
    void ShowInfo(const QString& message, const QString& caption);
    void ShowScoreMessage(std::int32_t code);

public slots:
    void New1Click();
    void ThrowCardsBtnClick();
    void AddScoreBtnClick();
    void Save1Click();
    void Load1Click();
    void Environment1Click();
    // Help menu (HelpCommands.cpp).
    void Rules1Click();
    void AboutJorvalen1Click();
    void AboutMostrel1Click();

private:
    void FormCreate();
    void ConnectCommands();
    void PassTurnAfterZeroThrow();
    void PenaliseOvertaken(std::int32_t player);
    void ShowNotImplemented();
};

extern TMainFrm* MainFrm;
