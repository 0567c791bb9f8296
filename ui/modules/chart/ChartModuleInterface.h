// The C entry points of the chart module, which draws the Statistics window's chart with Qt
// Charts. The program opens it when that window is first made, so Qt Charts and the OpenGL
// libraries behind it load only then.
#pragma once

class QWidget;
struct TGameChart;

/// The module's file, looked for beside the program.
inline constexpr const char* ChartModuleName = "JorvalenChart.so";

#define JORVALEN_CHART_INTERFACE_VERSION 1
#define JORVALEN_CHART_VERSION_SYMBOL "jorvalen_chart_interface_version"
#define JORVALEN_CHART_VIEW_SYMBOL "jorvalen_make_chart_view"
#define JORVALEN_CHART_DRAW_SYMBOL "jorvalen_draw_chart"

extern "C" {
/// A new, empty chart view, a child of `parent`.
using TMakeChartViewFn = QWidget* (*)(QWidget* parent);
/// Draws `chart` into a view from TMakeChartViewFn, replacing what it showed.
using TDrawChartFn = void (*)(QWidget* view, const TGameChart& chart);
}
