/*
 * Builds each suit symbol as a path in a unit square around the origin and paints it at the wanted
 * place and size. DrawPip moves and scales the painter, then fills the path from SuitPath with the
 * colour from SuitColour. The paths are built anew on each call and no state is shared, and the
 * painter gets its former settings back.
 */
#include "cards/mostrel/art/SuitPips.h"

#include <QPainter>

namespace {

QPainterPath HeartPath() {
    QPainterPath path;
    path.moveTo(0, 0.5);
    path.cubicTo(-0.18, 0.28, -0.5, 0.08, -0.5, -0.2);
    path.cubicTo(-0.5, -0.4, -0.36, -0.5, -0.24, -0.5);
    path.cubicTo(-0.1, -0.5, -0.02, -0.42, 0, -0.3);
    path.cubicTo(0.02, -0.42, 0.1, -0.5, 0.24, -0.5);
    path.cubicTo(0.36, -0.5, 0.5, -0.4, 0.5, -0.2);
    path.cubicTo(0.5, 0.08, 0.18, 0.28, 0, 0.5);
    path.closeSubpath();
    return path;
}

QPainterPath DiamondPath() {
    QPainterPath path;
    path.moveTo(0, -0.5);
    path.quadTo(0.16, -0.22, 0.4, 0);
    path.quadTo(0.16, 0.22, 0, 0.5);
    path.quadTo(-0.16, 0.22, -0.4, 0);
    path.quadTo(-0.16, -0.22, 0, -0.5);
    path.closeSubpath();
    return path;
}

QPainterPath SpadePath() {
    QPainterPath path;
    path.moveTo(0, -0.5);
    path.cubicTo(0.14, -0.3, 0.5, -0.12, 0.5, 0.1);
    path.cubicTo(0.5, 0.3, 0.32, 0.36, 0.2, 0.32);
    path.cubicTo(0.12, 0.3, 0.06, 0.25, 0.04, 0.2);
    path.quadTo(0.06, 0.4, 0.2, 0.5);
    path.lineTo(-0.2, 0.5);
    path.quadTo(-0.06, 0.4, -0.04, 0.2);
    path.cubicTo(-0.06, 0.25, -0.12, 0.3, -0.2, 0.32);
    path.cubicTo(-0.32, 0.36, -0.5, 0.3, -0.5, 0.1);
    path.cubicTo(-0.5, -0.12, -0.14, -0.3, 0, -0.5);
    path.closeSubpath();
    return path;
}

QPainterPath ClubPath() {
    QPainterPath path;
    // The circles and the stem overlap. Winding fill counts the overlaps as inside, where the
    // default odd-even rule would leave holes; simplified() then merges the parts into one
    // outline.
    path.setFillRule(Qt::WindingFill);
    const double r = 0.215;
    path.addEllipse(QPointF(0, -0.27), r, r);
    path.addEllipse(QPointF(-0.27, 0.07), r, r);
    path.addEllipse(QPointF(0.27, 0.07), r, r);
    // The small circle closes the gap between the three leaves.
    path.addEllipse(QPointF(0, -0.02), 0.14, 0.14);
    QPainterPath stem;
    stem.moveTo(0.03, 0);
    stem.quadTo(0.05, 0.38, 0.2, 0.5);
    stem.lineTo(-0.2, 0.5);
    stem.quadTo(-0.05, 0.38, -0.03, 0);
    stem.closeSubpath();
    path.addPath(stem);
    return path.simplified();
}

} // namespace

QPainterPath SuitPath(int suit) {
    switch (suit) {
    case Clubs:
        return ClubPath();
    case Diamonds:
        return DiamondPath();
    case Hearts:
        return HeartPath();
    // Spades, and any value outside the enum, end up here.
    default:
        return SpadePath();
    }
}

QColor SuitColour(int suit) {
    return (suit == Diamonds || suit == Hearts) ? QColor(0xc8, 0x10, 0x2e)
                                                : QColor(0x14, 0x14, 0x18);
}

void DrawPip(QPainter& painter, int suit, QPointF centre, double height, bool upsideDown) {
    painter.save();
    painter.translate(centre);
    // A negative vertical scale mirrors the symbol top to bottom. As the shapes are symmetrical
    // left to right, this looks the same as a half turn.
    painter.scale(height, upsideDown ? -height : height);
    // A pen would be scaled along with the path, so only the fill is drawn.
    painter.setPen(Qt::NoPen);
    painter.setBrush(SuitColour(suit));
    painter.drawPath(SuitPath(suit));
    painter.restore();
}
