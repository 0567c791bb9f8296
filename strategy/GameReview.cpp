/*
 * Walks a two-player decision log and prices each logged choice with the Expert's table.
 * ReviewGame checks each turn, records the table's chance at its start, then moves one reused
 * TChoicePosition to each choice and has ExpertWorth value the flow it holds. After the last turn,
 * Account sums the costs per player. One turn or choice that cannot be placed or valued drops the
 * whole review, so no partial result comes back.
 */
#include "strategy/GameReview.h"

#include "engine/TurnFlow.h"

#include <algorithm>

namespace {

constexpr int Seats = 2;

bool OnTable(const TRules& rules, std::int32_t total, std::int32_t minuses) {
    return total >= 0 && total < rules.WinningTotal && total % PointStep == 0 && minuses >= 0 &&
           minuses < rules.MinusStates();
}

// The player test also guards the seat index, since ReviewGame uses Player - 1 to pick the mover's
// totals and minuses.
bool TurnOnTable(const TRules& rules, const TTurnRecord& turn) {
    return (turn.Player == 1 || turn.Player == 2) &&
           OnTable(rules, turn.Totals[0], turn.Minuses[0]) &&
           OnTable(rules, turn.Totals[1], turn.Minuses[1]);
}

// A flow standing at one choice of the log, so that the Expert values it exactly as it values a
// choice in play. The hand is one that leaves the pot and the free cards: held Aces and Fives,
// the rest of the pot from earlier rounds of five held cards, free cards that score nothing.
class TChoicePosition {
public:
    explicit TChoicePosition(const TRules& rules) : rules_(rules), flow_(game_) {
        flow_.SetRecording(false);
    }
    TChoicePosition(const TChoicePosition&) = delete;
    TChoicePosition& operator=(const TChoicePosition&) = delete;

    // The log gives the pot and the free cards but not the held ones, so splits are tried from all
    // Aces to all Fives and the first that Restore accepts is used. With 2 free cards 3 are held,
    // and the tries are 3, 2, 1 and 0 Aces. The opening test keeps held within 1 to 5, as
    // Snapshot's indexing needs.
    bool Place(const TTurnRecord& turn, const TChoiceRecord& choice) {
        if (choice.FreeCards < 1 || choice.FreeCards > HandSize || choice.Pot <= 0) {
            return false;
        }
        // Five free cards after a scoring throw: all five had scored and are dealt again.
        const int held = choice.FreeCards == HandSize ? HandSize : HandSize - choice.FreeCards;
        for (int aces = held; aces >= 0; --aces) {
            if (flow_.Restore(Snapshot(rules_, turn.Player, choice.Pot, held, aces))) {
                // Written after the restore, because the snapshot carries blank seats.
                SetTotals(turn);
                return true;
            }
        }
        return false;
    }

    const TTurnFlow& Flow() const { return flow_; }

private:
    static TGameSnapshot Snapshot(const TRules& rules, std::int32_t mover, std::int32_t pot,
                                  int held, int aces) {
        static constexpr int Unscoring[] = {2, 3, 4, 6};
        TGameSnapshot game;
        game.Rules = rules;
        game.Players = {TSeatSnapshot{"1", TPlayedBy::Person, {}, 0},
                        TSeatSnapshot{"2", TPlayedBy::Person, {}, 0}};
        game.CurrentPlayer = mover;
        game.Phase = TPhase::PotPending;
        game.Pot = pot;
        for (int k = 1; k <= HandSize; ++k) {
            const bool isHeld = k <= held;
            // With held 3, card 4 takes the value 2 and card 5 the value 3. At least one card is
            // held, so the index into Unscoring never passes 3.
            const int value = k <= aces ? 1 : isHeld ? 5 : Unscoring[k - held - 1];
            game.Hand[k] = TCardSnapshot{value, isHeld ? 1 : 0};
        }
        return game;
    }

    // The totals and minus counts of the turn's start go straight into the game the flow plays:
    // the ledger before them does not change what either choice is worth.
    void SetTotals(const TTurnRecord& turn) {
        for (int p = 1; p <= Seats; ++p) {
            const std::size_t seat = static_cast<std::size_t>(p - 1);
            game_.Scores[p].Clear();
            game_.ScoreCount[p] = 0;
            if (turn.Totals[seat] != 0) {
                game_.Scores[p].Set(1, turn.Totals[seat]);
                game_.ScoreCount[p] = 1;
            }
            game_.Minuses[p] = turn.Minuses[seat];
        }
    }

    TRules rules_;
    // Must stay declared before flow_: members are built in declaration order, and flow_ is built
    // from game_.
    TGameState game_;
    TTurnFlow flow_;
};

double FirstSeatChance(std::int32_t mover, double moverChance) {
    return mover == 1 ? moverChance : 1.0 - moverChance;
}

// Lost is a plain sum of costs, so over a long game it can pass 1. The costliest list is cut only
// after sorting, while Choices and Lost still count the choices it leaves out.
void Account(TGameReview& review) {
    for (const TReviewedChoice& choice : review.Choices) {
        TPlayerReview& player = review.Players[static_cast<std::size_t>(choice.Player - 1)];
        ++player.Choices;
        player.Lost += choice.Cost;
        if (choice.Cost > 0) {
            player.Costliest.push_back(choice);
        }
    }
    for (TPlayerReview& player : review.Players) {
        player.LostPerChoice = player.Choices > 0 ? player.Lost / player.Choices : 0.0;
        std::stable_sort(
            player.Costliest.begin(), player.Costliest.end(),
            [](const TReviewedChoice& a, const TReviewedChoice& b) { return a.Cost > b.Cost; });
        if (player.Costliest.size() > CostliestListed) {
            player.Costliest.resize(CostliestListed);
        }
    }
}

} // namespace

std::optional<TGameReview> ReviewGame(const TDecisionLog& log, const TExpertTable& table) {
    TGameReview review;
    TChoicePosition position(table.Rules());
    TWorthScratch scratch;
    for (std::size_t t = 0; t < log.Turns.size(); ++t) {
        const TTurnRecord& turn = log.Turns[t];
        if (!TurnOnTable(table.Rules(), turn)) {
            return std::nullopt;
        }
        const std::size_t me = static_cast<std::size_t>(turn.Player - 1);
        const std::size_t other = 1 - me;
        const double start = table.WinChance(turn.Totals[me], turn.Totals[other], turn.Minuses[me],
                                             turn.Minuses[other]);
        review.Points.push_back(TReviewPoint{t, -1, FirstSeatChance(turn.Player, start)});
        for (std::size_t k = 0; k < turn.Choices.size(); ++k) {
            const TChoiceRecord& choice = turn.Choices[k];
            if (!position.Place(turn, choice)) {
                return std::nullopt;
            }
            const std::optional<TChoiceWorth> worth = ExpertWorth(position.Flow(), table, scratch);
            // Refusing a logged Add Points that has no bank worth is also what allows *worth->Bank
            // to be read below.
            if (!worth || (choice.Choice == TChoiceMade::AddPoints && !worth->Bank)) {
                return std::nullopt;
            }
            const double best = worth->Bank ? std::max(*worth->Bank, worth->Throw) : worth->Throw;
            const double chosen =
                choice.Choice == TChoiceMade::AddPoints ? *worth->Bank : worth->Throw;
            TReviewedChoice reviewed;
            reviewed.Turn = t;
            reviewed.Choice = static_cast<int>(k);
            // Taken before the push below, so it is the index this choice's own point is about to
            // get.
            reviewed.Point = review.Points.size();
            reviewed.Player = turn.Player;
            reviewed.Total = turn.Totals[me];
            reviewed.Minuses = turn.Minuses[me];
            reviewed.OtherTotal = turn.Totals[other];
            reviewed.OtherMinuses = turn.Minuses[other];
            reviewed.Pot = choice.Pot;
            reviewed.FreeCards = choice.FreeCards;
            reviewed.Made = choice.Choice;
            reviewed.Worth = *worth;
            // With a bank worth 0.62 and a throw worth 0.58, throwing costs 0.04 and banking 0.
            // Either way the point below holds the better worth: 0.62 for a seat 1 mover, 0.38 for
            // seat 2.
            reviewed.Cost = std::max(0.0, best - chosen);
            review.Points.push_back(
                TReviewPoint{t, static_cast<int>(k), FirstSeatChance(turn.Player, best)});
            review.Choices.push_back(reviewed);
        }
    }
    Account(review);
    return review;
}
