// The progress of a game: the hand, the pot, the phase and who plays each seat, moved on by
// three commands (start, throw, bank) that run the turn's steps in order and report each step
// as an event. The main window, the sounds, the strategies and the tools all play through it.
#pragma once

#include "engine/FlowEvents.h"
#include "engine/GameSnapshot.h"
#include "engine/GameSyst.h"

#include <memory>
#include <optional>
#include <vector>

class TTurnFlow {
public:
    /// A flow with a game of its own.
    TTurnFlow();
    /// A flow that plays `game`, which must outlive it (the window plays the program's game).
    explicit TTurnFlow(TGameState& game);
    /// A copy plays a copy of the game, from the same hand, pot, phase and seats, with the same
    /// draws; it has no observers. Copy between commands, never from inside an observer.
    TTurnFlow(const TTurnFlow& other);
    TTurnFlow& operator=(const TTurnFlow& other);
    ~TTurnFlow();

    // --- Commands: each returns false, changing nothing, when the game does not take it now.

    /// Starts a game of 2 to 4 players; player 1 has the turn and five free Aces lie face down.
    bool Start(std::uint8_t count, const TPlayerNames& names, const TSeats& seats = {});
    /// The same under `rules` (a rule set CheckRules faults is refused).
    bool Start(std::uint8_t count, const TPlayerNames& names, const TSeats& seats,
               const TRules& rules);
    /// The rules of the game in play.
    const TRules& Rules() const { return game_->Rules; }
    /// Throws the free cards and scores them; a zero throw loses the pot and ends the turn.
    /// An exception of the draw source is passed on, with nothing changed.
    bool Throw();
    /// Offers the whole pot to the gates: it is banked (and the turn passes), refused (the turn
    /// and the pot stay) or wins the game.
    bool Bank();

    // --- State

    TPhase Phase() const { return phase_; }
    const TCardHand& Hand() const { return hand_; }
    /// Points thrown in this turn and not yet banked (the winning pot once the game is won).
    const std::int32_t& Pot() const { return pot_; }
    std::int32_t CurrentPlayer() const { return game_->CurPlayer; }
    const TGameState& Game() const { return *game_; }
    TPlayedBy PlayedBy(std::int32_t player) const;
    const TSeats& Seats() const { return seats_; }
    /// True while a command runs (observers are hearing its events).
    bool Busy() const { return busy_; }

    // --- Rule queries on the present moment, changing nothing

    bool CanThrow() const;
    bool CanBank() const;
    /// The current player's total.
    std::int32_t CurrentTotal() const;
    /// What banking the pot now would give.
    TSubmitResult BankVerdictNow() const;
    /// The fewest further points that would let the pot be banked now.
    std::int32_t PointsShortNow() const;
    /// The number of free cards the next throw deals: five whenever a turn begins, also while
    /// the observers of a bank hear the turn pass.
    int FreeCards() const;

    /// True before the game's first throw: nothing has been thrown yet, so the cards lie face
    /// down. Told from the state alone (every later moment holds a ledger entry, a pot or a hand
    /// that is not five free Aces), so it holds for a game taken up again too.
    bool BeforeFirstThrow() const;

    // --- Keeping a game

    /// The game in progress; nothing when none is (no game begun, or the game won) or while a
    /// command runs.
    std::optional<TGameSnapshot> Snapshot() const;
    /// Puts the snapshot's game in place of this flow's game, keeping the draws and the
    /// listeners, and reports GameRestored, then the refreshes a new game has. A snapshot that
    /// CheckSnapshot faults (names counted by `countChars`), or a running command, refuses it
    /// (false) with nothing changed.
    bool Restore(const TGameSnapshot& snapshot, TCountChars countChars = CountCodePoints);

    // --- Listening

    void AddObserver(IFlowObserver& observer);
    void RemoveObserver(IFlowObserver& observer);
    /// Keeps the events of the last command (on by default); off, a flow nobody listens to
    /// builds no events at all.
    void SetRecording(bool on) { recording_ = on; }
    /// The events of the last command, in order.
    const std::vector<TFlowEvent>& Events() const { return events_; }

    /// Replaces the source of draws of this flow; empty means the program's draws.
    void SetDrawSource(TDrawSource draw) { draw_ = std::move(draw); }

private:
    class TCommand;

    bool Listening() const { return recording_ || !observers_.empty(); }
    void Emit(TFlowEvent event);
    void Emit(TFlowEventKind kind);
    /// Starts a command's check: false while another runs, else `allowed`; the events of the
    /// last command are dropped either way.
    bool Takes(bool allowed);
    void EmitHand(TFlowEventKind kind, const TCardHand& hand, std::int32_t points);
    void EmitSound(TSound sound);
    void EmitMessage(TMessage message, std::int32_t player);
    void EmitPhase(TPhase phase);
    void PassTurn();
    void PenaliseOvertaken(std::int32_t player);

    std::unique_ptr<TGameState> own_;
    TGameState* game_;
    TCardHand hand_{};
    std::int32_t pot_ = 0;
    TPhase phase_ = TPhase::NoGame;
    TSeats seats_{};
    TDrawSource draw_;
    bool recording_ = true;
    bool busy_ = false;
    std::vector<IFlowObserver*> observers_;
    std::vector<TFlowEvent> events_;
};
