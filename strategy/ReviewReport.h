// A game's review as text for a terminal, and as JSON for other programs: the chance to win of
// both players at every turn start and choice, and each player's account with the costliest
// choices. Chances are fractions of 1 with six decimals in JSON, as jorvalen-solve --query prints
// them, and the same digits as percentages in the text.
#pragma once

#include "strategy/GameReview.h"

#include <array>
#include <string>

/// The players' names, seat 1 first.
using TReviewNames = std::array<std::string, 2>;

std::string ReviewText(const TGameReview& review, const TReviewNames& names);
std::string ReviewJson(const TGameReview& review, const TReviewNames& names);
