// Plays the seats the computer holds: after each command, when the turn belongs to a computer
// seat, the next throw or bank follows after a pause, through the same commands a person uses.
#pragma once

#include "engine/TurnFlow.h"
#include "settings/ComputerSpeed.h"

#include <QObject>
#include <QTimer>

#include <functional>

/// The pauses of a speed: before each move, and before a box of the computer's turn closes.
struct TComputerPace {
    int MoveMs;
    int BoxMs;
};
TComputerPace PaceOf(TComputerSpeed speed);

class TComputerTurns : public QObject {
    Q_OBJECT

public:
    /// Decides a computer seat's next move: true to bank the pot, false to throw.
    using TChooseBank = std::function<bool(const TTurnFlow& flow)>;

    /// `throwCards` and `addPoints` run the window's own commands.
    TComputerTurns(const TTurnFlow& flow, std::function<void()> throwCards,
                   std::function<void()> addPoints, QObject* parent = nullptr);

    void SetChooser(TChooseBank choose) { choose_ = std::move(choose); }
    void SetPace(TComputerPace pace) { pace_ = pace; }
    TComputerPace Pace() const { return pace_; }

    /// True when the player to move is the computer.
    bool ComputerToMove() const;
    /// Plans the computer's next move when it is the computer's turn; call after each command.
    void Continue();
    /// Stops at once: no planned move of the game runs afterwards.
    void Stop();
    /// True while a move of the computer runs (its boxes close by themselves).
    bool Moving() const { return moving_; }
    /// True while a move is planned.
    bool Planned() const { return timer_.isActive(); }

private:
    void Move();

    const TTurnFlow& flow_;
    std::function<void()> throwCards_;
    std::function<void()> addPoints_;
    TChooseBank choose_;
    TComputerPace pace_ = PaceOf(TComputerSpeed::Normal);
    QTimer timer_;
    bool moving_ = false;
};
