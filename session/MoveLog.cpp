#include "session/MoveLog.h"

namespace {

// The cards a throw dealt: the free ones, or all five when all five had scored.
std::vector<int> DealtCards(const TCardHand& before, const TCardHand& after) {
    bool allHeld = true;
    for (int k = 1; k <= HandSize; ++k) {
        allHeld = allHeld && before[k].Held != 0;
    }
    std::vector<int> cards;
    for (int k = 1; k <= HandSize; ++k) {
        if (allHeld || before[k].Held == 0) {
            cards.push_back(after[k].Value);
        }
    }
    return cards;
}

// True when one of the dealt cards scored (a scoring card is marked held).
bool ThrowScored(const TCardHand& before, const TCardHand& after) {
    bool allHeld = true;
    for (int k = 1; k <= HandSize; ++k) {
        allHeld = allHeld && before[k].Held != 0;
    }
    for (int k = 1; k <= HandSize; ++k) {
        if ((allHeld || before[k].Held == 0) && after[k].Held != 0) {
            return true;
        }
    }
    return false;
}

} // namespace

void TMoveLog::OnFlowEvent(const TFlowEvent& event, const TTurnFlow& flow) {
    const std::int32_t mover = flow.CurrentPlayer();
    switch (event.Kind) {
    case TFlowEventKind::GameStarted:
    case TFlowEventKind::GameRestored:
        Clear(flow);
        break;
    case TFlowEventKind::HandThrown:
        before_ = event.Hand;
        potBefore_ = flow.Pot();
        break;
    case TFlowEventKind::ShowDeal:
        AddThrow(flow);
        break;
    case TFlowEventKind::Sound:
        // A bank the gates took is heard by its sound alone; the turn has not passed yet.
        if (event.Sound == TSound::Bank) {
            TMove move;
            move.Kind = TMove::TKind::Bank;
            move.Points = flow.Pot();
            move.Total = CurrentTotal(flow.Game(), mover);
            Add(std::move(move), mover, flow);
        }
        break;
    case TFlowEventKind::ScoreMessage: {
        TMove move;
        move.Kind = event.Code == SubmitWin ? TMove::TKind::Win : TMove::TKind::Refused;
        move.Points = flow.Pot();
        move.Total = CurrentTotal(flow.Game(), event.Player);
        move.Code = event.Code;
        Add(std::move(move), event.Player, flow);
        break;
    }
    case TFlowEventKind::Message: {
        if (!IsPlayerNumber(event.Player)) {
            break;
        }
        const std::int32_t total = CurrentTotal(flow.Game(), event.Player);
        TMove move;
        move.Total = total;
        if (event.Message == TMessage::ZeroThrow) {
            // The minus is counted already; the third one is told with its penalty.
            const std::int32_t minuses = flow.Game().Minuses[event.Player];
            const TRules& rules = flow.Rules();
            if (!rules.MinusesCount || total < rules.EntryScore || minuses >= rules.MinusLimit) {
                break;
            }
            move.Kind = TMove::TKind::Minus;
            move.Minuses = minuses;
        } else if (event.Message == TMessage::ThreeMinuses) {
            move.Kind = TMove::TKind::ThreeMinuses;
            move.Points = flow.Rules().MinusPenalty;
        } else if (event.Message == TMessage::Overtaken) {
            move.Kind = TMove::TKind::Overtaken;
            move.Points = flow.Rules().OvertakePenalty;
        } else {
            break;
        }
        Add(std::move(move), event.Player, flow);
        break;
    }
    default:
        break;
    }
}

void TMoveLog::Clear(const TTurnFlow& flow) {
    moves_.clear();
    computerPlays_ = false;
    for (int p = 1; p <= flow.Game().NumPlayers; ++p) {
        computerPlays_ = computerPlays_ || flow.PlayedBy(p) != TPlayedBy::Person;
    }
    emit Cleared();
}

void TMoveLog::AddThrow(const TTurnFlow& flow) {
    TMove move;
    move.Cards = DealtCards(before_, flow.Hand());
    if (ThrowScored(before_, flow.Hand())) {
        move.Kind = TMove::TKind::Throw;
        move.Points = flow.Pot() - potBefore_;
        move.Pot = flow.Pot();
    } else {
        move.Kind = TMove::TKind::ZeroThrow;
        move.Points = potBefore_;
    }
    Add(std::move(move), flow.CurrentPlayer(), flow);
}

void TMoveLog::Add(TMove move, std::int32_t player, const TTurnFlow& flow) {
    if (!IsPlayerNumber(player)) {
        return;
    }
    move.Player = player;
    move.Name = flow.Game().PlayerNames[player];
    move.Rules = flow.Rules();
    // A throw leaves the total as it was; it is told all the same, so a reader of the log knows
    // every player's total at every move.
    if (move.Kind == TMove::TKind::Throw || move.Kind == TMove::TKind::ZeroThrow) {
        move.Total = CurrentTotal(flow.Game(), player);
    }
    moves_.push_back(std::move(move));
    emit Added(moves_.back());
}
