/*
 * Looks up the module's entry points by symbol on each call. MakeView gives either the module's
 * view or a label with the problem, and Draw tells the two apart by widget type.
 */
#include "ui/modules/ChartMaker.h"

#include "ui/modules/chart/ChartModuleInterface.h"
#include "ui/text/AppText.h"

#include <QLabel>

#include <utility>

TChartMaker::TChartMaker(std::string moduleFile)
    : module_(std::move(moduleFile), JORVALEN_CHART_VERSION_SYMBOL,
              JORVALEN_CHART_INTERFACE_VERSION) {}

QWidget* TChartMaker::MakeView(QWidget* parent) {
    auto make = reinterpret_cast<TMakeChartViewFn>(module_.Function(JORVALEN_CHART_VIEW_SYMBOL));
    // The draw symbol is checked too, before a view is made that could never be filled.
    if (make != nullptr && module_.Function(JORVALEN_CHART_DRAW_SYMBOL) != nullptr) {
        return make(parent);
    }
    auto* note = new QLabel(NoChartText(module_.Problem()), parent);
    note->setObjectName(QStringLiteral("ChartProblemLbl"));
    note->setAlignment(Qt::AlignCenter);
    note->setWordWrap(true);
    return note;
}

void TChartMaker::Draw(QWidget* view, const TGameChart& chart) {
    auto draw = reinterpret_cast<TDrawChartFn>(module_.Function(JORVALEN_CHART_DRAW_SYMBOL));
    if (draw != nullptr && qobject_cast<QLabel*>(view) == nullptr) {
        draw(view, chart);
    }
}
