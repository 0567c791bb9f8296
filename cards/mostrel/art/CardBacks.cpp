// A card back: white rim, then one of the eighteen patterns inside a rounded panel.
#include "cards/mostrel/art/BackPatterns.h"
#include "cards/mostrel/art/CardArt.h"

#include <QPainter>

#include <array>

namespace {

using BackPattern = void (*)(QPainter&, const QRectF&);

// In the chooser's reading order: Mech, Biohazard, ... Black Hole.
const std::array<BackPattern, 18> patterns = {
    DrawMech,          DrawBiohazard,   DrawFirestorm,     DrawPearl,
    DrawIceberg,       DrawInferno,     DrawDigitalBubble, DrawDiablo,
    DrawDaVinci,       DrawGreenPhasis, DrawInternet,      DrawDigitalKingdom,
    DrawHyperlight,    DrawWaterland,   DrawEvilEye,       DrawBionicExplosion,
    DrawTunnelOfDeath, DrawBlackHole,
};

} // namespace

void DrawCardBack(QPainter& painter, int back) {
    DrawCardBase(painter);
    const QRectF area(4, 4, CardWidth - 8, CardHeight - 8);
    QPainterPath panel;
    panel.addRoundedRect(area, 3, 3);
    painter.save();
    painter.setClipPath(panel);
    painter.setPen(Qt::NoPen);
    patterns.at(back)(painter, area);
    painter.restore();
    painter.setPen(QPen(QColor(0, 0, 0, 120), 0.8));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(panel);
}
