// The chart of a game: each player's total after every entry of the game's ledger, one line and
// colour per player, with the gates shaded behind the lines.
#pragma once

#include "GameStats.h"

#include <QColor>

class QChart;

/// Draws the game into the chart, replacing what it showed. The players' lines are named
/// after the players; the gates' bands are named after the gates and left out of the legend.
void DrawGameChart(QChart& chart, const TGameStats& stats);

/// The colour of a player's line, 1 to 4.
QColor PlayerColor(int player);
