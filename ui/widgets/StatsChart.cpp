/*
 * Turns a game's statistics into plain chart data: shaded gate bands, one coloured line per player
 * and the scales of both axes. The highest total reached sets the roof, and the number of changes
 * sets the width and its tick step.
 */
#include "ui/widgets/StatsChart.h"

#include "engine/Rules.h"
#include "ui/text/AppText.h"
#include "ui/text/GameText.h"

#include <algorithm>

// Tries 1, 2, 5, 10, 20 and so on until the width spans at most ten steps. For 37, steps 1 and 2
// give 37 and 18.5, so 5 is chosen with 7.4.
double ChartTickStep(double width) {
    for (double step = 1;; step *= 10) {
        for (const double factor : {1.0, 2.0, 5.0}) {
            if (width / (step * factor) <= 10) {
                return step * factor;
            }
        }
    }
}

QColor PlayerColor(int player) {
    static const QColor colors[] = {QColor(0x1F, 0x4E, 0xC8), QColor(0xD0, 0x21, 0x21),
                                    QColor(0x1E, 0x8C, 0x2E), QColor(0x8E, 0x2C, 0xB0)};
    // Numbers outside 1 to 4 take the nearest end's colour.
    return colors[std::clamp(player, 1, 4) - 1];
}

TGameChart GameChartOf(const TGameStats& stats) {
    TGameChart chart;
    // At least 1, so a game without changes still has an axis of some length.
    chart.Width = std::max<double>(1, static_cast<double>(stats.Changes.size()));
    // The gates lie behind the lines in a pale colour of their own.
    chart.BandColor = QColor(0xE8, 0xD8, 0x90);
    const TRules& rules = stats.Rules;
    for (const TGate gate : {TGate::Starting, TGate::Second, TGate::MidWay, TGate::Final}) {
        const TGateBand band = rules.Band(gate);
        if (!band.On) {
            continue;
        }
        // A gate ends where the next total begins, so its band covers its whole step.
        chart.Bands.push_back({static_cast<double>(std::max(band.Low, 0)),
                               static_cast<double>(std::min(band.High + 1, rules.WinningTotal)),
                               GateName(gate)});
    }
    // Starts at the winning total, so the roof never falls below it.
    std::int32_t top = rules.WinningTotal;
    for (const TLedgerChange& change : stats.Changes) {
        top = std::max(top, change.Total);
    }
    for (int p = 1; p <= stats.NumPlayers; ++p) {
        TChartLine line{QString::fromStdString(stats.Players[p].Name), PlayerColor(p), {}};
        const std::vector<std::int32_t> totals = TotalsAfterEachChange(stats, p);
        for (std::size_t k = 0; k < totals.size(); ++k) {
            line.Points.emplace_back(static_cast<double>(k), totals[k]);
        }
        chart.Lines.push_back(std::move(line));
    }
    chart.TickStep = ChartTickStep(chart.Width);
    chart.WidthTitle = ChartWidthTitle();
    // Ticks every quarter of the way to the win.
    const std::int32_t quarter = std::max(PointStep, rules.WinningTotal / 4);
    // Rounds up to a whole quarter: with quarters of 2500, a top of 10500 gives 12500 and six
    // ticks, zero included.
    chart.Roof = (top + quarter - 1) / quarter * quarter;
    chart.RoofTicks = chart.Roof / quarter + 1;
    chart.RoofTitle = ChartRoofTitle();
    return chart;
}
