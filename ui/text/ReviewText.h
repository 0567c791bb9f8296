// The words and numbers of the review of a game: the Statistics window's review part (its
// button, title, the players' accounts, the costliest choices and the chart's titles), why a
// game has no review, and the offer of the review after a won game.
#pragma once

#include "session/GameReviewer.h"

#include <QString>

#include <string>

/// The Statistics window's button that shows the review.
QString ReviewButtonText();
/// The title over the review.
QString ReviewTitle();
/// Why the game has no review; empty when it has one.
QString ReviewNoteText(TReviewNow::TState state);
/// A player's account: the chance to win given up in all and per choice.
QString ReviewAccountText(const std::string& name, const TPlayerReview& player);
/// One of a player's costliest choices: the situation, the choice, the Expert's and the cost.
QString CostlyChoiceText(const std::string& name, const TReviewedChoice& choice);
/// The line of a player who gave up nothing.
QString NothingGivenUpText(const std::string& name);
/// The titles of the review chart's axes.
QString ReviewChartWidthTitle();
QString ReviewChartRoofTitle();
/// The name of the chart's mark of the choice picked in the list.
QString PickedChoiceName(const TReviewedChoice& choice);
/// The button of the box after a won game that opens the review.
QString ReviewGameText();
/// A chance given up or kept (0 to 1), to a hundredth of a percent: "3.21 %".
QString ReviewPercent(double chance);
