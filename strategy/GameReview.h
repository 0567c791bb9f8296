// A two-player game looked back on with the Expert's table: each player's chance to win at every
// turn start and at every choice, and for each choice what it gave up against the Expert's own
// choice. The chance at a turn start is the table's value of that state; at a choice it is the
// worth of the better choice (ExpertWorth), so a choice costs the gap between the two worths.
#pragma once

#include "stats/DecisionLog.h"
#include "strategy/ChoiceWorth.h"
#include "strategy/ExpertTable.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

/// A moment of the game on the review's chart.
struct TReviewPoint {
    /// The turn of the log, and the choice within it; -1 for the turn's start.
    std::size_t Turn = 0;
    int Choice = -1;
    /// Seat 1's chance to win; seat 2's is the rest.
    double FirstSeatChance = 0;
};

/// One choice as the review sees it.
struct TReviewedChoice {
    std::size_t Turn = 0;
    int Choice = 0;
    /// The review's point of the moment the choice was made.
    std::size_t Point = 0;
    std::int32_t Player = 0;
    /// The situation: the mover's total and minuses, the other's, the pot and the free cards.
    std::int32_t Total = 0;
    std::int32_t Minuses = 0;
    std::int32_t OtherTotal = 0;
    std::int32_t OtherMinuses = 0;
    std::int32_t Pot = 0;
    std::int32_t FreeCards = 0;
    TChoiceMade Made = TChoiceMade::ThrowCards;
    /// What the Expert chooses there, and the worth of both choices to the mover.
    TChoiceWorth Worth;
    /// The mover's chance given up: the better choice's worth less the chosen one's (0 or more).
    double Cost = 0;
};

/// One player's account.
struct TPlayerReview {
    std::int32_t Choices = 0;
    /// The chance to win given up over the whole game, and per choice.
    double Lost = 0;
    double LostPerChoice = 0;
    /// The choices that gave up most, the costliest first (ties in the order of the game); only
    /// choices that gave up something.
    std::vector<TReviewedChoice> Costliest;
};

struct TGameReview {
    std::vector<TReviewPoint> Points;
    /// Every choice, in the order of the game.
    std::vector<TReviewedChoice> Choices;
    /// Seat 1 first.
    std::array<TPlayerReview, 2> Players;
};

/// How many of a player's costliest choices a review lists.
inline constexpr std::size_t CostliestListed = 5;

/// The review of a game's choices, played under the table's rules (the caller gives the table
/// of the game's rules); none when a turn or a choice lies where the table does not reach (a total
/// off its steps, a player or a minus count out of range, a pot that no turn leaves).
std::optional<TGameReview> ReviewGame(const TDecisionLog& log, const TExpertTable& table);
