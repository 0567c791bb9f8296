// The chart of a game: each player's total after every entry of the game's ledger, one line and
// colour per player, with the gates shaded behind the lines. Worked out here as plain data; the
// chart module draws it with Qt Charts.
#pragma once

#include "stats/GameStats.h"

#include <QColor>
#include <QPointF>
#include <QString>

#include <vector>

/// A gate's band behind the lines, from Low to High on the totals' axis.
struct TChartBand {
    double Low = 0;
    double High = 0;
    QString Name;
};

/// A player's line: the total after each change of score.
struct TChartLine {
    QString Name;
    QColor Color;
    std::vector<QPointF> Points;
};

/// Everything the chart shows.
struct TGameChart {
    std::vector<TChartBand> Bands; ///< named after the gates, left out of the legend
    QColor BandColor;
    std::vector<TChartLine> Lines; ///< named after the players
    double Width = 1;              ///< the changes' axis runs from 0 to Width
    double TickStep = 1;           ///< between the changes' axis ticks, from 0
    QString WidthTitle;
    int Roof = 0; ///< the totals' axis runs from 0 to Roof
    int RoofTicks = 0;
    QString RoofTitle;
};

/// The chart of the game the statistics describe.
TGameChart GameChartOf(const TGameStats& stats);

/// A step between the ticks of an axis from 0 to `width`: 1, 2 or 5 times a power of ten, so
/// that the axis has at most ten ticks and every tick falls on a whole number.
double ChartTickStep(double width);

/// The colour of a player's line, 1 to 4.
QColor PlayerColor(int player);
