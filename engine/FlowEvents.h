// What the turn flow reports: the phase of a game, who plays each seat, and the events of a
// command in the order they happen, for the window, the sounds and anyone else who listens.
#pragma once

#include "engine/GameSyst.h"

#include <cstdint>
#include <string>

class TTurnFlow;

/// Where a game stands, and so which commands it takes.
enum class TPhase : std::uint8_t {
    NoGame,     ///< before the first game: only a new game
    TurnBegins, ///< a player's turn, nothing thrown yet: throw
    PotPending, ///< points thrown and not banked: throw again or bank
    GameWon,    ///< the game is over: only a new game
};

/// Who plays a seat.
enum class TPlayedBy : std::uint8_t { Person, ComputerEasy, ComputerGood, ComputerExpert };

/// Who plays each seat, seat 1 first.
using TSeats = OneBased<TPlayedBy, MaxPlayers>;

/// The moments of a game that have a sound.
enum class TSound : std::uint8_t { Throw, ScoringThrow, ZeroThrow, Bank, Overtaken, Win };

/// The game's information messages.
enum class TMessage : std::uint8_t {
    TurnBegins,   ///< "It's <name>'s turn"
    ZeroThrow,    ///< "You scored zero. You got a minus"
    ThreeMinuses, ///< "You scored three minuses. You lose 50 points"
    Overtaken,    ///< "Player <name> is outscored and loses 50 points"
};

enum class TFlowEventKind : std::uint8_t {
    GameStarted,     ///< a new game: the cards lie face down until the first throw
    GameRestored,    ///< a kept game was taken up again, in place of any game before it
    ClearScoreField, ///< empty every cell of the score grid
    ShowNames,       ///< write the players' initials over the grid
    ShowScoreField,  ///< write every ledger into the grid
    UpdateStatus,    ///< refresh the current player's status, the score area and the cards
    HandThrown,      ///< cards were dealt; Hand holds the hand before the throw, Number the points
    ShowDeal,        ///< show the dealt cards turning over; Hand and Number as for HandThrown
    Sound,           ///< Sound
    Message,         ///< an information box: Message, about Player
    ScoreMessage,    ///< the box of a bank's result: Code, and Number for its text
    PhaseChanged,    ///< Phase is the new phase (the buttons follow it)
    TurnPassed,      ///< Player now has the turn
    GameWon,         ///< Player has won
};

struct TFlowEvent {
    TFlowEventKind Kind = TFlowEventKind::UpdateStatus;
    /// The player the event is about (TurnPassed, GameWon, Message).
    std::int32_t Player = 0;
    /// ScoreMessage: the result code of the bank.
    std::int32_t Code = 0;
    /// ScoreMessage: the number its text names (more points needed), 0 when none; HandThrown,
    /// ShowDeal: the points the throw scored (0 for a zero throw).
    std::int32_t Number = 0;
    TSound Sound = TSound::Throw;
    TPhase Phase = TPhase::NoGame;
    TMessage Message = TMessage::TurnBegins;
    TCardHand Hand{};
    bool operator==(const TFlowEvent&) const = default;
};

/// Hears the events of a flow as they happen, while the flow's state is exactly as the event
/// finds it. An observer must not start a command of the same flow.
class IFlowObserver {
public:
    virtual ~IFlowObserver() = default;
    virtual void OnFlowEvent(const TFlowEvent& event, const TTurnFlow& flow) = 0;
};
