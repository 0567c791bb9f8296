/*
 * Runs a game as a state machine: phase_ decides which command is taken, and each command changes
 * the game, hand and pot step by step, emitting an event after the steps an observer should see. A
 * command first asks Takes, does whatever can still fail, and only then holds a TCommand, which
 * keeps the flow busy until it returns. Observers are called synchronously in the middle of a
 * command, so the order of assignments and Emit calls decides what they read from the flow. A
 * command called from an observer is refused while busy_ is set.
 */
#include "engine/TurnFlow.h"

#include <algorithm>

namespace {

// The sum is made in 64 bits and capped before it is narrowed, so it cannot overflow: a pot 5
// below PointsLimit that gains 25 ends at PointsLimit.
std::int32_t AddToPot(std::int32_t pot, std::int32_t points) {
    return static_cast<std::int32_t>(
        std::min<std::int64_t>(static_cast<std::int64_t>(pot) + points, PointsLimit));
}

TFlowEvent Event(TFlowEventKind kind, std::int32_t player = 0) {
    TFlowEvent event;
    event.Kind = kind;
    event.Player = player;
    return event;
}

} // namespace

// Marks the flow busy for the length of a command, and starts the command's list of events.
class TTurnFlow::TCommand {
public:
    // Create it only after the last check that can refuse the command, since from here the flow
    // counts as busy and the old events are gone.
    explicit TCommand(TTurnFlow& flow) : flow_(flow) {
        flow_.busy_ = true;
        flow_.events_.clear();
    }
    // Runs on every way out, also when an observer throws, so the flow is not left refusing all
    // later commands.
    ~TCommand() { flow_.busy_ = false; }
    TCommand(const TCommand&) = delete;
    TCommand& operator=(const TCommand&) = delete;

private:
    TTurnFlow& flow_;
};

// game_ can read own_ here because own_ is declared first and so initialised first; keep that
// order in the class.
TTurnFlow::TTurnFlow() : own_(std::make_unique<TGameState>()), game_(own_.get()) {}

// own_ stays null: the flow uses the caller's game and does not delete it.
TTurnFlow::TTurnFlow(TGameState& game) : game_(&game) {}

// The copy owns its game even when `other` plays a borrowed one. Busy mark, observers and events
// start at their defaults.
TTurnFlow::TTurnFlow(const TTurnFlow& other)
    : own_(std::make_unique<TGameState>(*other.game_)), game_(own_.get()), hand_(other.hand_),
      pot_(other.pot_), phase_(other.phase_), seats_(other.seats_), draw_(other.draw_),
      recording_(other.recording_) {}

TTurnFlow& TTurnFlow::operator=(const TTurnFlow& other) {
    // The assignment writes into the game this flow already plays and leaves game_ pointing there,
    // so a borrowed game is changed in place for its owner too. This flow's own observers stay.
    if (this != &other) {
        *game_ = *other.game_;
        hand_ = other.hand_;
        pot_ = other.pot_;
        phase_ = other.phase_;
        seats_ = other.seats_;
        draw_ = other.draw_;
        recording_ = other.recording_;
        events_.clear();
    }
    return *this;
}

TTurnFlow::~TTurnFlow() = default;

// A number that is no player's reads as a person instead of indexing outside seats_.
TPlayedBy TTurnFlow::PlayedBy(std::int32_t player) const {
    return IsPlayerNumber(player) ? seats_[player] : TPlayedBy::Person;
}

// --- Commands ------------------------------------------------------------------------------------

bool TTurnFlow::Start(std::uint8_t count, const TPlayerNames& names, const TSeats& seats) {
    return Start(count, names, seats, game_->Rules);
}

bool TTurnFlow::Start(std::uint8_t count, const TPlayerNames& names, const TSeats& seats,
                      const TRules& rules) {
    // A start is allowed in any phase, so only a running command or NewGame can refuse it. Both
    // are asked before seats, hand, pot or phase are touched.
    if (!Takes(true) || !NewGame(*game_, count, names, rules)) {
        return false;
    }
    TCommand command(*this);
    seats_ = seats;
    Emit(TFlowEventKind::GameStarted);
    Emit(TFlowEventKind::ClearScoreField);
    pot_ = 0;
    EmitPhase(TPhase::TurnBegins);
    Emit(TFlowEventKind::ShowNames);
    Emit(TFlowEventKind::ShowScoreField);
    // Five free Aces, so the first throw deals all five cards.
    for (int k = 1; k <= HandSize; ++k) {
        // BeforeFirstThrow compares the hand with this same value 1 and mark 0, so the two must
        // change together.
        hand_[k] = TCardSlot{1, 0};
    }
    Emit(TFlowEventKind::UpdateStatus);
    EmitMessage(TMessage::TurnBegins, game_->CurPlayer);
    return true;
}

bool TTurnFlow::Throw() {
    if (!Takes(CanThrow())) {
        return false;
    }
    // The events carry this earlier hand, while Hand() already gives the thrown one, so an
    // observer can show the change from one to the other.
    const TCardHand before = hand_;
    // ThrowHand leaves the hand as it was when the draws fail.
    const bool drawn = draw_ ? ThrowHand(hand_, draw_) : ThrowHand(hand_);
    if (!drawn) {
        return false;
    }
    // The command begins only after the draws, so an exception of the draw source leaves hand, pot
    // and phase as they were.
    TCommand command(*this);
    const std::int32_t points = ScoreThrow(hand_);
    EmitHand(TFlowEventKind::HandThrown, before, points);
    EmitSound(TSound::Throw);
    if (points != 0) {
        EmitSound(TSound::ScoringThrow);
        // Added before UpdateStatus, so observers of that refresh read the new pot.
        pot_ = AddToPot(pot_, points);
        Emit(TFlowEventKind::UpdateStatus);
        EmitHand(TFlowEventKind::ShowDeal, before, points);
        EmitPhase(TPhase::PotPending);
        return true;
    }
    // A zero throw: the pot is lost and the turn passes.
    EmitSound(TSound::ZeroThrow);
    // Kept for the messages and the penalty, because PassTurn moves CurPlayer on.
    const std::int32_t p = game_->CurPlayer;
    // The rule's two steps, seen one after the other: the minus shows with the zero, then the
    // penalty of the last minus follows with its own message.
    SubmitScore(*game_, 0, p);
    Emit(TFlowEventKind::UpdateStatus);
    EmitHand(TFlowEventKind::ShowDeal, before, points);
    EmitMessage(TMessage::ZeroThrow, p);
    if (IsPlayerNumber(p)) {
        // MinusLimitApplied gets total and minuses as a pair and returns them unchanged when no
        // penalty is due. AddScore takes a change, not a total: if 300 becomes 250, it is given
        // -50.
        const TAfterZeroThrow counted{GetScore(*game_, p), game_->Minuses[p]};
        const TAfterZeroThrow after = MinusLimitApplied(game_->Rules, counted);
        if (after != counted) {
            game_->Minuses[p] = after.Minuses;
            AddScore(*game_, p, after.Total - counted.Total);
            EmitMessage(TMessage::ThreeMinuses, p);
        }
    }
    ClearHeld(hand_);
    PassTurn();
    // Always refreshed, so a three-minus loss shows at once.
    Emit(TFlowEventKind::ShowScoreField);
    // The lost pot is emptied before the refresh, so the new player never sees it as theirs.
    pot_ = 0;
    Emit(TFlowEventKind::UpdateStatus);
    return true;
}

bool TTurnFlow::Bank() {
    // True means the offer was heard, not that points were banked; a refusal by the gates also
    // returns true.
    if (!Takes(CanBank())) {
        return false;
    }
    TCommand command(*this);
    const std::int32_t p = game_->CurPlayer;
    // The number a refusal's text names is taken before anything changes.
    const std::int32_t total = GetScore(*game_, p);
    const std::int32_t result = SubmitScore(*game_, pot_, p);
    if (result == SubmitWin) {
        EmitSound(TSound::Win);
    }
    // A positive result gets a box event. Number is filled in only for the two gates below; for
    // the starting gate it is the distance from the old total, so an EntryScore of 50 and a total
    // of 0 give 50.
    if (result > 0 && Listening()) {
        TFlowEvent box = Event(TFlowEventKind::ScoreMessage, p);
        box.Code = result;
        if (result == SubmitStillInGate) {
            box.Number = PointsShortOfBank(game_->Rules, total, pot_);
        } else if (result == SubmitStartingGate) {
            box.Number = game_->Rules.EntryScore - total;
        }
        Emit(std::move(box));
    }
    if (result == SubmitWin) {
        // The winner can still be named after the reset because p was read at the start. pot_ is
        // left as it is, so Pot() goes on showing the winning pot.
        ResetGame(*game_);
        EmitPhase(TPhase::GameWon);
        if (Listening()) {
            Emit(Event(TFlowEventKind::GameWon, p));
        }
        return true;
    }
    if (result != SubmitOk) {
        return true; // refused: the turn and the pot stay
    }
    EmitSound(TSound::Bank);
    // Must come while pot_ still holds the banked points, which it subtracts to find the banker's
    // old total.
    PenaliseOvertaken(p);
    PassTurn();
    // The banked pot is emptied before the refresh, so the new player's pot reads 0.
    pot_ = 0;
    Emit(TFlowEventKind::UpdateStatus);
    Emit(TFlowEventKind::ShowScoreField);
    // The marks outlast the events of the passing turn; FreeCards allows for that by looking at
    // the phase first.
    ClearHeld(hand_);
    return true;
}

// The player changes before the first event, so all three events are heard with the new player
// current. The pot is left to the caller, which empties it afterwards.
void TTurnFlow::PassTurn() {
    NextPlayer(*game_);
    EmitPhase(TPhase::TurnBegins);
    if (Listening()) {
        Emit(Event(TFlowEventKind::TurnPassed, game_->CurPlayer));
    }
    EmitMessage(TMessage::TurnBegins, game_->CurPlayer);
}

void TTurnFlow::PenaliseOvertaken(std::int32_t player) {
    // The bank just took the banker from `before` to `after`.
    const std::int32_t after = GetScore(*game_, player);
    // With a new total of 120 and a pot of 20, the banker came from 100, so a player at 110 lies
    // between the two.
    const std::int32_t before = after - pot_;
    for (std::int32_t i = 1; i <= game_->NumPlayers; ++i) {
        if (i == player) {
            continue;
        }
        const std::int32_t other = GetScore(*game_, i);
        if (OvertakeCosts(game_->Rules, before, after, other)) {
            // AddScore wants the difference, so the old total is taken off the penalised one.
            AddScore(*game_, i, TotalAfterPenalty(other, game_->Rules.OvertakePenalty) - other);
            EmitSound(TSound::Overtaken);
            EmitMessage(TMessage::Overtaken, i);
            Emit(TFlowEventKind::ShowScoreField);
        }
    }
}

// --- Keeping a game ------------------------------------------------------------------------------

std::optional<TGameSnapshot> TTurnFlow::Snapshot() const {
    // Inside a command the game stands between two steps, which no snapshot could describe.
    if (busy_ || (phase_ != TPhase::TurnBegins && phase_ != TPhase::PotPending)) {
        return std::nullopt;
    }
    TGameSnapshot snapshot;
    // The game's arrays count seats from 1 and the vector from 0, so seat p lands at Players[p -
    // 1], where Restore looks for it.
    for (int p = 1; p <= game_->NumPlayers && p <= MaxPlayers; ++p) {
        TSeatSnapshot seat{game_->PlayerNames[p], seats_[p], {}, game_->Minuses[p]};
        for (int k = 1; k <= game_->ScoreCount[p]; ++k) {
            seat.Totals.push_back(game_->Scores[p].At(k));
        }
        snapshot.Players.push_back(std::move(seat));
    }
    snapshot.CurrentPlayer = game_->CurPlayer;
    snapshot.Phase = phase_;
    for (int k = 1; k <= HandSize; ++k) {
        snapshot.Hand[k] = TCardSnapshot{hand_[k].Value, hand_[k].Held};
    }
    snapshot.Pot = pot_;
    snapshot.Rules = game_->Rules;
    return snapshot;
}

bool TTurnFlow::Restore(const TGameSnapshot& snapshot, TCountChars countChars) {
    // The snapshot is checked before Takes is entered, so the check runs even when a busy flow
    // then refuses.
    if (!Takes(!CheckSnapshot(snapshot, countChars))) {
        return false;
    }
    // The new game is built whole before it replaces the old one.
    TGameState game;
    game.Rules = snapshot.Rules;
    game.NumPlayers = static_cast<std::uint8_t>(snapshot.Players.size());
    game.CurPlayer = snapshot.CurrentPlayer;
    for (int p = 1; p <= game.NumPlayers; ++p) {
        const TSeatSnapshot& seat = snapshot.Players[static_cast<std::size_t>(p - 1)];
        game.PlayerNames[p] = seat.Name;
        game.ScoreCount[p] = static_cast<std::int32_t>(seat.Totals.size());
        for (std::size_t k = 0; k < seat.Totals.size(); ++k) {
            // Ledgers count from 1: Totals {60, 10} give a ScoreCount of 2, with 60 in entry 1 and
            // 10 in entry 2.
            game.Scores[p].Set(static_cast<int>(k) + 1, seat.Totals[k]);
        }
        game.Minuses[p] = seat.Minuses;
    }
    TCommand command(*this);
    *game_ = std::move(game);
    seats_ = SeatsOf(snapshot);
    for (int k = 1; k <= HandSize; ++k) {
        // The narrowing loses nothing, since CheckSnapshot has faulted values outside 1 to 6 and
        // marks other than 0 or 1.
        hand_[k] = TCardSlot{static_cast<std::uint8_t>(snapshot.Hand[k].Value),
                             static_cast<std::uint8_t>(snapshot.Hand[k].Held)};
    }
    pot_ = snapshot.Pot;
    Emit(TFlowEventKind::GameRestored);
    Emit(TFlowEventKind::ClearScoreField);
    EmitPhase(snapshot.Phase);
    Emit(TFlowEventKind::ShowNames);
    Emit(TFlowEventKind::ShowScoreField);
    Emit(TFlowEventKind::UpdateStatus);
    return true;
}

// --- Queries -------------------------------------------------------------------------------------

bool TTurnFlow::CanThrow() const {
    return phase_ == TPhase::TurnBegins || phase_ == TPhase::PotPending;
}

bool TTurnFlow::CanBank() const {
    return phase_ == TPhase::PotPending;
}

std::int32_t TTurnFlow::CurrentTotal() const {
    // The :: picks the free function; without it the name would find this member, which takes no
    // arguments.
    return ::CurrentTotal(*game_, game_->CurPlayer);
}

TSubmitResult TTurnFlow::BankVerdictNow() const {
    return BankVerdict(game_->Rules, CurrentTotal(), pot_);
}

std::int32_t TTurnFlow::PointsShortNow() const {
    return PointsShortOfBank(game_->Rules, CurrentTotal(), pot_);
}

bool TTurnFlow::BeforeFirstThrow() const {
    if (phase_ != TPhase::TurnBegins || game_->CurPlayer != 1) {
        return false;
    }
    // A banked throw of five Aces also lies free once its marks are cleared, but its ledger entry
    // shows here.
    for (int p = 1; p <= MaxPlayers; ++p) {
        if (game_->ScoreCount[p] != 0 || game_->Minuses[p] != 0) {
            return false;
        }
    }
    // When a round has left neither entry nor minus and player 1 is up again, only the hand tells
    // that cards were thrown.
    for (int k = 1; k <= HandSize; ++k) {
        if (!(hand_[k] == TCardSlot{1, 0})) {
            return false;
        }
    }
    return true;
}

int TTurnFlow::FreeCards() const {
    // A turn begins with five free cards. While a bank passes the turn, the hand still holds the
    // banked throw's marks (they stay on screen), but the new player's throw deals all five.
    if (phase_ == TPhase::TurnBegins) {
        return HandSize;
    }
    int held = 0;
    for (int k = 1; k <= HandSize; ++k) {
        held += hand_[k].Held != 0 ? 1 : 0;
    }
    // Two held cards leave three to throw, but five held cards start a fresh round of five.
    return held == HandSize ? HandSize : HandSize - held;
}

// --- Events --------------------------------------------------------------------------------------

void TTurnFlow::AddObserver(IFlowObserver& observer) {
    // Adding an observer twice still calls it once per event. Only the pointer is kept, so remove
    // an observer before it is destroyed.
    if (std::find(observers_.begin(), observers_.end(), &observer) == observers_.end()) {
        observers_.push_back(&observer);
    }
}

void TTurnFlow::RemoveObserver(IFlowObserver& observer) {
    observers_.erase(std::remove(observers_.begin(), observers_.end(), &observer),
                     observers_.end());
}

void TTurnFlow::Emit(TFlowEvent event) {
    if (recording_) {
        events_.push_back(event);
    }
    // A copy, so that an observer may stop listening while it hears an event.
    const std::vector<IFlowObserver*> listeners = observers_;
    // An observer removed during this round still hears the event, so it must live until the round
    // ends. The event is recorded first, so Events() already includes it.
    for (IFlowObserver* observer : listeners) {
        observer->OnFlowEvent(event, *this);
    }
}

void TTurnFlow::Emit(TFlowEventKind kind) {
    if (Listening()) {
        Emit(Event(kind));
    }
}

bool TTurnFlow::Takes(bool allowed) {
    // While busy the list is left alone, for it belongs to the running command.
    if (busy_) {
        return false;
    }
    events_.clear(); // a refused command reports nothing
    return allowed;
}

void TTurnFlow::EmitHand(TFlowEventKind kind, const TCardHand& hand, std::int32_t points) {
    if (Listening()) {
        TFlowEvent event = Event(kind);
        event.Hand = hand;
        event.Number = points;
        Emit(std::move(event));
    }
}

void TTurnFlow::EmitSound(TSound sound) {
    if (Listening()) {
        TFlowEvent event = Event(TFlowEventKind::Sound);
        event.Sound = sound;
        Emit(std::move(event));
    }
}

void TTurnFlow::EmitMessage(TMessage message, std::int32_t player) {
    if (!Listening()) {
        return;
    }
    TFlowEvent event = Event(TFlowEventKind::Message, player);
    event.Message = message;
    Emit(std::move(event));
}

void TTurnFlow::EmitPhase(TPhase phase) {
    // Set even when nobody listens, and before the event, so observers asking CanThrow or CanBank
    // get the new phase's answer.
    phase_ = phase;
    if (Listening()) {
        TFlowEvent event = Event(TFlowEventKind::PhaseChanged);
        event.Phase = phase;
        Emit(std::move(event));
    }
}
