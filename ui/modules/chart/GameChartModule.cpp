// The chart module: the Statistics window's chart view, drawn with Qt Charts.
#include "ui/modules/chart/ChartModuleInterface.h"
#include "ui/widgets/StatsChart.h"

#include <QAreaSeries>
#include <QChart>
#include <QChartView>
#include <QFontMetricsF>
#include <QGraphicsLayout>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPen>
#include <QValueAxis>

#include <cmath>

#define JORVALEN_CHART_EXPORT __attribute__((visibility("default")))

namespace {

void AddBand(QChart& chart, const TChartBand& band, double width, const QColor& color) {
    // The band's edges belong to the band, so they go when the chart drops it.
    auto* area = new QAreaSeries;
    auto* lower = new QLineSeries(area);
    auto* upper = new QLineSeries(area);
    *lower << QPointF(0, band.Low) << QPointF(width, band.Low);
    *upper << QPointF(0, band.High) << QPointF(width, band.High);
    area->setUpperSeries(upper);
    area->setLowerSeries(lower);
    area->setName(band.Name);
    area->setColor(color);
    area->setBorderColor(color);
    chart.addSeries(area);
    for (QLegendMarker* marker : chart.legend()->markers(area)) {
        marker->setVisible(false);
    }
}

void AddLine(QChart& chart, const TChartLine& data) {
    auto* line = new QLineSeries(&chart);
    line->setName(data.Name);
    for (const QPointF& point : data.Points) {
        line->append(point);
    }
    QPen pen(data.Color);
    pen.setWidth(2);
    line->setPen(pen);
    chart.addSeries(line);
}

// The step after `step` among 1, 2 and 5 times a power of ten.
double CoarserStep(double step) {
    const double power = std::pow(10.0, std::floor(std::log10(step) + 1e-9));
    const double factor = std::round(step / power);
    return factor < 2 ? 2 * power : factor < 5 ? 5 * power : 10 * power;
}

// The step between the ticks of the changes' axis: the data's own, made coarser until each label
// has room of its own at the width the chart is drawn, so that none is cut to "...".
void FitTicks(const QChart& chart, QValueAxis& x, double finest) {
    const QFontMetricsF metrics(x.labelsFont());
    // Each label with room for about one more between it and the next.
    const double room = 2.5 * metrics.horizontalAdvance(QString::number(static_cast<int>(x.max())));
    const double width = chart.plotArea().width();
    double step = finest;
    while (width > 0 && (x.max() / step + 1) * room > width) {
        step = CoarserStep(step);
    }
    if (step != x.tickInterval()) {
        x.setTickInterval(step);
    }
}

void Draw(QChart& chart, const TGameChart& data) {
    chart.removeAllSeries();
    for (QAbstractAxis* axis : chart.axes()) {
        chart.removeAxis(axis);
        delete axis;
    }
    for (const TChartBand& band : data.Bands) {
        AddBand(chart, band, data.Width, data.BandColor);
    }
    for (const TChartLine& line : data.Lines) {
        AddLine(chart, line);
    }
    auto* x = new QValueAxis(&chart);
    x->setRange(0, data.Width);
    x->setTickType(QValueAxis::TicksDynamic);
    x->setTickAnchor(0);
    x->setTickInterval(data.TickStep);
    x->setLabelFormat(QStringLiteral("%d"));
    x->setTitleText(data.WidthTitle);
    auto* y = new QValueAxis(&chart);
    y->setRange(0, data.Roof);
    y->setTickCount(data.RoofTicks);
    y->setLabelFormat(QStringLiteral("%d"));
    y->setTitleText(data.RoofTitle);
    chart.addAxis(x, Qt::AlignBottom);
    chart.addAxis(y, Qt::AlignLeft);
    for (QAbstractSeries* series : chart.series()) {
        series->attachAxis(x);
        series->attachAxis(y);
    }
    const double finest = data.TickStep;
    FitTicks(chart, *x, finest);
    QObject::connect(&chart, &QChart::plotAreaChanged, x,
                     [&chart, x, finest] { FitTicks(chart, *x, finest); });
}

} // namespace

extern "C" JORVALEN_CHART_EXPORT int jorvalen_chart_interface_version() {
    return JORVALEN_CHART_INTERFACE_VERSION;
}

extern "C" JORVALEN_CHART_EXPORT QWidget* jorvalen_make_chart_view(QWidget* parent) {
    auto* view = new QChartView(parent);
    view->setObjectName(QStringLiteral("ChartView"));
    view->setRenderHint(QPainter::Antialiasing);
    view->chart()->legend()->setAlignment(Qt::AlignBottom);
    // The room goes to the plot and its labels rather than to a frame around the chart.
    view->chart()->layout()->setContentsMargins(0, 0, 0, 0);
    view->chart()->setBackgroundRoundness(0);
    view->chart()->setMargins(QMargins(4, 4, 4, 4));
    return view;
}

extern "C" JORVALEN_CHART_EXPORT void jorvalen_draw_chart(QWidget* view, const TGameChart& chart) {
    auto* chartView = qobject_cast<QChartView*>(view);
    if (chartView != nullptr) {
        Draw(*chartView->chart(), chart);
    }
}
