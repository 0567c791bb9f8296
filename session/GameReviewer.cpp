#include "session/GameReviewer.h"

TReviewNow TGameReviewer::Review(const TGameStats& stats, const TDecisionLog& log,
                                 const TExpertTable* table) {
    TReviewNow now;
    if (stats.NumPlayers == 0) {
        return now;
    }
    if (stats.NumPlayers != 2) {
        now.State = TReviewNow::TState::NotTwoPlayers;
        return now;
    }
    now.Names = {stats.Players[1].Name, stats.Players[2].Name};
    if (table == nullptr) {
        now.State = TReviewNow::TState::NoTable;
        return now;
    }
    // A move adds a choice or a turn: the review of the same choices is the one made before.
    if (review_ == nullptr || table != table_ || !(log == reviewed_)) {
        const std::optional<TGameReview> review = ReviewGame(log, *table);
        review_ = review ? std::make_shared<const TGameReview>(*review) : nullptr;
        reviewed_ = log;
        table_ = table;
    }
    now.State = review_ ? TReviewNow::TState::Ready : TReviewNow::TState::OffTheTable;
    now.Review = review_;
    return now;
}
