// The chart of a game's review: each player's chance to win at every turn start and choice, in
// percent, one line per player in the colours of the game's chart, and a mark across the chart
// where the choice picked in the list was made. Plain data for the chart module to draw.
#pragma once

#include "ui/widgets/StatsChart.h"

#include "strategy/GameReview.h"

#include <array>
#include <optional>
#include <string>

/// The chart of `review`; `picked` is a choice of review.Choices to mark.
TGameChart ReviewChartOf(const TGameReview& review, const std::array<std::string, 2>& names,
                         std::optional<std::size_t> picked);
