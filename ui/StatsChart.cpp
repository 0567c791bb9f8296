#include "StatsChart.h"

#include "HintText.h"
#include "RuleNumbers.h"

#include <QAreaSeries>
#include <QChart>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPen>
#include <QValueAxis>

#include <algorithm>

namespace {

// The gates lie behind the lines in a pale colour of their own.
const QColor GateColor(0xE8, 0xD8, 0x90);

void AddGateBand(QChart& chart, const TGateBand& band, double width) {
    const double low = std::max(band.Low, 0);
    // A gate ends where the next total begins, so its band covers its whole step.
    const double high = std::min(band.High + 1, WinningTotal);
    // The band's edges belong to the band, so they go when the chart drops it.
    auto* area = new QAreaSeries;
    auto* lower = new QLineSeries(area);
    auto* upper = new QLineSeries(area);
    *lower << QPointF(0, low) << QPointF(width, low);
    *upper << QPointF(0, high) << QPointF(width, high);
    area->setUpperSeries(upper);
    area->setLowerSeries(lower);
    area->setName(GateName(band.Low < 0 ? 0 : band.Low));
    area->setColor(GateColor);
    area->setBorderColor(GateColor);
    chart.addSeries(area);
    for (QLegendMarker* marker : chart.legend()->markers(area)) {
        marker->setVisible(false);
    }
}

// A step between the ticks of the changes' axis: 1, 2 or 5 times a power of ten, so that the
// axis has at most ten ticks and every tick falls on a whole change.
double TickStep(double width) {
    for (double step = 1;; step *= 10) {
        for (const double factor : {1.0, 2.0, 5.0}) {
            if (width / (step * factor) <= 10) {
                return step * factor;
            }
        }
    }
}

} // namespace

QColor PlayerColor(int player) {
    static const QColor colors[] = {QColor(0x1F, 0x4E, 0xC8), QColor(0xD0, 0x21, 0x21),
                                    QColor(0x1E, 0x8C, 0x2E), QColor(0x8E, 0x2C, 0xB0)};
    return colors[std::clamp(player, 1, 4) - 1];
}

void DrawGameChart(QChart& chart, const TGameStats& stats) {
    chart.removeAllSeries();
    for (QAbstractAxis* axis : chart.axes()) {
        chart.removeAxis(axis);
        delete axis;
    }
    const double width = std::max<double>(1, static_cast<double>(stats.Changes.size()));
    std::int32_t top = WinningTotal;
    for (const TLedgerChange& change : stats.Changes) {
        top = std::max(top, change.Total);
    }
    for (const TGateBand& band : GateBands) {
        AddGateBand(chart, band, width);
    }
    for (int p = 1; p <= stats.NumPlayers; ++p) {
        auto* line = new QLineSeries(&chart);
        line->setName(QString::fromStdString(stats.Players[p].Name));
        const std::vector<std::int32_t> totals = TotalsAfterEachChange(stats, p);
        for (std::size_t k = 0; k < totals.size(); ++k) {
            line->append(static_cast<double>(k), totals[k]);
        }
        QPen pen(PlayerColor(p));
        pen.setWidth(2);
        line->setPen(pen);
        chart.addSeries(line);
    }
    auto* x = new QValueAxis(&chart);
    x->setRange(0, width);
    x->setTickType(QValueAxis::TicksDynamic);
    x->setTickAnchor(0);
    x->setTickInterval(TickStep(width));
    x->setLabelFormat(QStringLiteral("%d"));
    x->setTitleText(QStringLiteral("Changes of score, in the order of the game"));
    auto* y = new QValueAxis(&chart);
    // Ticks every quarter of the way to the win.
    constexpr std::int32_t quarter = WinningTotal / 4;
    const std::int32_t roof = (top + quarter - 1) / quarter * quarter;
    y->setRange(0, roof);
    y->setTickCount(roof / quarter + 1);
    y->setLabelFormat(QStringLiteral("%d"));
    y->setTitleText(QStringLiteral("Total"));
    chart.addAxis(x, Qt::AlignBottom);
    chart.addAxis(y, Qt::AlignLeft);
    for (QAbstractSeries* series : chart.series()) {
        series->attachAxis(x);
        series->attachAxis(y);
    }
}
