/*
 * Turns a reviewed game into chart data: two mirrored lines in percent, built from the first
 * seat's chance alone, and an optional upright mark. Positions along the chart are indexes into
 * review.Points.
 */
#include "ui/widgets/ReviewChart.h"

#include "ui/text/ReviewText.h"

#include <algorithm>

namespace {

constexpr int Percent = 100;
// Ticks at every quarter of the way.
constexpr int RoofTicks = 5;

} // namespace

TGameChart ReviewChartOf(const TGameReview& review, const std::array<std::string, 2>& names,
                         std::optional<std::size_t> picked) {
    TGameChart chart;
    // Three points span 0 to 2, so the width is 2; none or one would give -1 or 0, hence the floor
    // of 1.
    chart.Width = std::max<double>(1, static_cast<double>(review.Points.size()) - 1);
    for (int seat = 0; seat < 2; ++seat) {
        TChartLine line{QString::fromStdString(names[static_cast<std::size_t>(seat)]),
                        PlayerColor(seat + 1),
                        {}};
        for (std::size_t k = 0; k < review.Points.size(); ++k) {
            const double first = review.Points[k].FirstSeatChance;
            // A first-seat chance of 0.3 plots as 30 for seat 0 and 70 for seat 1.
            line.Points.emplace_back(static_cast<double>(k),
                                     Percent * (seat == 0 ? first : 1.0 - first));
        }
        chart.Lines.push_back(std::move(line));
    }
    // An index past the choices adds no mark.
    if (picked && *picked < review.Choices.size()) {
        const TReviewedChoice& choice = review.Choices[*picked];
        const double x = static_cast<double>(choice.Point);
        chart.Lines.push_back(
            {PickedChoiceName(choice), QColor(0x40, 0x40, 0x40), {{x, 0}, {x, Percent}}});
    }
    chart.TickStep = ChartTickStep(chart.Width);
    chart.WidthTitle = ReviewChartWidthTitle();
    chart.Roof = Percent;
    chart.RoofTicks = RoofTicks;
    chart.RoofTitle = ReviewChartRoofTitle();
    return chart;
}
