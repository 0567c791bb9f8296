#include "BevelPanel.h"

#include <QPainter>
#include <QPalette>
#include <qdrawutil.h>

TBevelPanel::TBevelPanel(QWidget* parent) : QFrame(parent) {}

void TBevelPanel::setColor(const QColor& color) {
    color_ = color;
    update();
}

void TBevelPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), color_);

    // Bevels use fixed light and shadow tones, so they look alike on every panel colour.
    QPalette shades;
    shades.setColor(QPalette::Light, QColor(0xFF, 0xFF, 0xFF));
    shades.setColor(QPalette::Dark, QColor(0x80, 0x80, 0x80));
    const int w = RingWidth;
    qDrawShadePanel(&painter, rect(), shades, false, w);
    qDrawShadePanel(&painter, rect().adjusted(2 * w, 2 * w, -2 * w, -2 * w), shades, true, w);
}
