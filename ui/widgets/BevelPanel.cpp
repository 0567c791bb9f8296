#include "ui/widgets/BevelPanel.h"

#include <QPainter>
#include <QPalette>
#include <qdrawutil.h>

#include <algorithm>

namespace {

// Bevels use fixed light and shadow tones, so they look alike on every panel colour.
const QColor BevelLight(0xFF, 0xFF, 0xFF);
const QColor BevelDark(0x80, 0x80, 0x80);

// A line one pixel wide along a row or a column, both ends included, as a pen of one pixel
// draws it.
void FillLine(QPainter& painter, QPoint from, QPoint to, const QColor& color) {
    painter.fillRect(QRect(QPoint(std::min(from.x(), to.x()), std::min(from.y(), to.y())),
                           QPoint(std::max(from.x(), to.x()), std::max(from.y(), to.y()))),
                     color);
}

// The bevel of qDrawShadePanel, pixel for pixel, drawn as filled rows and columns: lines drawn
// with a pen cost the first paint of the window several times more.
void DrawBevel(QPainter& painter, const QRect& area, bool sunken, int width) {
    const int x = area.x();
    const int y = area.y();
    const int w = area.width();
    const int h = area.height();
    const QColor& topLeft = sunken ? BevelDark : BevelLight;
    const QColor& bottomRight = sunken ? BevelLight : BevelDark;
    for (int i = 0; i < width; ++i) {
        FillLine(painter, {x, y + i}, {x + w - 2 - i, y + i}, topLeft);
        FillLine(painter, {x + i, y + h - 2}, {x + i, y + width - i}, topLeft);
    }
    for (int i = 0; i < width; ++i) {
        FillLine(painter, {x + i, y + h - 1 - i}, {x + w - 1, y + h - 1 - i}, bottomRight);
        FillLine(painter, {x + w - 1 - i, y + i}, {x + w - 1 - i, y + h - width - 1}, bottomRight);
    }
}

} // namespace

TBevelPanel::TBevelPanel(QWidget* parent) : QFrame(parent) {}

void TBevelPanel::setColor(const QColor& color) {
    color_ = color;
    update();
}

void TBevelPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), color_);
    const int w = RingWidth;
    const QRect inner = rect().adjusted(2 * w, 2 * w, -2 * w, -2 * w);
    if (devicePixelRatioF() != 1.0) {
        // Scaled screens keep the library's own drawing, whatever it makes of the scale.
        QPalette shades;
        shades.setColor(QPalette::Light, BevelLight);
        shades.setColor(QPalette::Dark, BevelDark);
        qDrawShadePanel(&painter, rect(), shades, false, w);
        qDrawShadePanel(&painter, inner, shades, true, w);
        return;
    }
    DrawBevel(painter, rect(), false, w);
    DrawBevel(painter, inner, true, w);
}
