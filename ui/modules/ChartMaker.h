// The Statistics window's chart, made by the chart module, which is opened when the first chart
// is made. Without a usable module the window shows why in the chart's place.
#pragma once

#include "platform/OwnModule.h"
#include "ui/modules/chart/ChartModuleInterface.h"

#include <string>

class QWidget;
struct TGameChart;

class TChartMaker {
public:
    /// `moduleFile`: a bare name is looked for beside the program, a path is opened as given.
    explicit TChartMaker(std::string moduleFile);

    /// A new chart view, a child of `parent`; without the module a label naming the problem.
    QWidget* MakeView(QWidget* parent);
    /// Draws the chart into a view from MakeView; the label stays as it is.
    void Draw(QWidget* view, const TGameChart& chart);

private:
    TOwnModule module_;
};
