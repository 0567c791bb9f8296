// The review of the game in the Statistics window: the choices of a two-player game valued with
// the Expert's table, worked out again only when a choice or a turn has been added.
#pragma once

#include "stats/DecisionLog.h"
#include "stats/GameStats.h"
#include "strategy/GameReview.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

/// The review of the game as it stands, or why there is none.
struct TReviewNow {
    enum class TState : std::uint8_t {
        NoGame,        ///< before the first game
        NotTwoPlayers, ///< a game of three or four players
        NoTable,       ///< the Expert's table cannot be used
        OffTheTable,   ///< a choice lies where the table does not reach
        Ready,         ///< Review holds the review
    };
    TState State = TState::NoGame;
    std::shared_ptr<const TGameReview> Review;
    /// The players' names, seat 1 first.
    std::array<std::string, 2> Names;
};

class TGameReviewer {
public:
    /// The review of `log`, the choices of the game `stats` describes; `table` may be null.
    TReviewNow Review(const TGameStats& stats, const TDecisionLog& log, const TExpertTable* table);

private:
    TDecisionLog reviewed_;
    const TExpertTable* table_ = nullptr;
    std::shared_ptr<const TGameReview> review_;
};
