// Backs of the chooser's first row: Mech, Biohazard, Firestorm, Pearl, Iceberg, Inferno.
#include "cards/mostrel/art/BackPatterns.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

namespace {

// The outline takes 2 * teeth steps, even ones at the full radius and odd ones at 0.78 of it, and
// each step adds a flat between two points. With 12 teeth a step is 15 degrees and a flat spans
// 13.5, which leaves 1.5 degrees for the slope between tip and root. The pen and brush set here
// stay on the painter after the call.
void DrawGear(QPainter& p, QPointF centre, double radius, int teeth, const QColor& colour) {
    QPainterPath gear;
    for (int i = 0; i < teeth * 2; ++i) {
        const double angle = M_PI * i / teeth;
        const double r = (i % 2 == 0) ? radius : radius * 0.78;
        const double a0 = angle - M_PI / teeth * 0.45, a1 = angle + M_PI / teeth * 0.45;
        const QPointF p0 = centre + QPointF(r * std::cos(a0), r * std::sin(a0));
        const QPointF p1 = centre + QPointF(r * std::cos(a1), r * std::sin(a1));
        if (i == 0) {
            gear.moveTo(p0);
        } else {
            gear.lineTo(p0);
        }
        gear.lineTo(p1);
    }
    gear.closeSubpath();
    // The bore is a second loop in the same path; the path's default odd-even filling leaves it
    // open, so the steel behind shows through.
    gear.addEllipse(centre, radius * 0.3, radius * 0.3);
    QRadialGradient shade(centre - QPointF(radius * 0.3, radius * 0.3), radius * 1.4);
    shade.setColorAt(0, colour.lighter(150));
    shade.setColorAt(1, colour.darker(140));
    p.setPen(QPen(QColor(20, 22, 26), 0.6));
    p.setBrush(shade);
    p.drawPath(gear);
}

// Builds a closed tongue that stands on baseY, centred on x. Since y grows downwards the tip lies
// at baseY - height, and lean pushes it sideways: x 0, base 0, height 30 and lean 7 put it at (7,
// -30).
QPainterPath Flame(double x, double baseY, double width, double height, double lean) {
    QPainterPath flame;
    flame.moveTo(x - width / 2, baseY);
    flame.cubicTo(x - width / 2, baseY - height * 0.5, x + lean - width * 0.2, baseY - height * 0.6,
                  x + lean, baseY - height);
    flame.cubicTo(x + lean * 0.3 + width * 0.4, baseY - height * 0.55, x + width / 2,
                  baseY - height * 0.4, x + width / 2, baseY);
    flame.closeSubpath();
    return flame;
}

} // namespace

void DrawMech(QPainter& p, const QRectF& area) {
    QLinearGradient steel(area.topLeft(), area.bottomRight());
    steel.setColorAt(0, QColor(0x5a, 0x63, 0x6e));
    steel.setColorAt(0.5, QColor(0x2c, 0x31, 0x38));
    steel.setColorAt(1, QColor(0x4a, 0x52, 0x5c));
    p.fillRect(area, steel);
    p.setPen(QPen(QColor(0x1a, 0x1d, 0x22), 0.8));
    for (double y = area.top() + 15; y < area.bottom(); y += 22) {
        p.drawLine(QPointF(area.left(), y), QPointF(area.right(), y));
    }
    DrawGear(p, area.center() + QPointF(-8, -14), 17, 12, QColor(0xc0, 0x84, 0x2c));
    DrawGear(p, area.center() + QPointF(14, 10), 12, 9, QColor(0x9a, 0xa4, 0xb0));
    DrawGear(p, area.center() + QPointF(-10, 27), 9, 8, QColor(0xb0, 0x6a, 0x24));
    // DrawGear leaves its dark outline pen behind, which would otherwise edge the rivets.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xd0, 0xd6, 0xde));
    for (const QPointF& rivet :
         {area.topLeft() + QPointF(4, 4), area.topRight() + QPointF(-4, 4),
          area.bottomLeft() + QPointF(4, -4), area.bottomRight() + QPointF(-4, -4)}) {
        p.drawEllipse(rivet, 1.6, 1.6);
    }
}

// No pen is set here, so the stripes, glow and symbol are borderless only when the painter arrives
// without one.
void DrawBiohazard(QPainter& p, const QRectF& area) {
    p.fillRect(area, QColor(0x1b, 0x1b, 0x14));
    // Warning stripes at top and bottom.
    for (double band : {area.top(), area.bottom() - 10}) {
        // The strip clip has to end with each band; if it stayed, the glow and the symbol would be
        // cut down to ten units of height.
        p.save();
        p.setClipRect(QRectF(area.left(), band, area.width(), 10));
        p.fillRect(QRectF(area.left(), band, area.width(), 10), QColor(0xf2, 0xc6, 0x1f));
        p.setBrush(QColor(0x1b, 0x1b, 0x14));
        // Each stripe is 5 wide and leans 10 to the right on its way up. Starting 10 left of the
        // area puts the top edge of the first one at left to left + 5, so the upper left corner is
        // not left plain.
        for (double x = area.left() - 10; x < area.right(); x += 10) {
            p.drawPolygon(QPolygonF({QPointF(x, band + 10), QPointF(x + 5, band + 10),
                                     QPointF(x + 15, band), QPointF(x + 10, band)}));
        }
        p.restore();
    }
    const QPointF c = area.center();
    QRadialGradient glow(c, 28);
    glow.setColorAt(0, QColor(0x9c, 0xe0, 0x2a, 160));
    glow.setColorAt(1, QColor(0x9c, 0xe0, 0x2a, 0));
    p.setBrush(glow);
    p.drawEllipse(c, 28, 28);
    // The symbol: three crescents round a small ring.
    QPainterPath symbol;
    for (int i = 0; i < 3; ++i) {
        // The angles are -90, 30 and 150 degrees, so with y growing downwards the first crescent
        // points up.
        const double a = -M_PI / 2 + i * 2 * M_PI / 3;
        const QPointF outer = c + QPointF(9 * std::cos(a), 9 * std::sin(a));
        const QPointF inner = c + QPointF(12 * std::cos(a), 12 * std::sin(a));
        // The hole sits 3 units further out than its ring. Measured from the centre, the ring ends
        // at 19 and the hole at 19.5, so the crescent opens outwards, while its inner side stays
        // 5.5 thick.
        QPainterPath ring, hole;
        ring.addEllipse(outer, 10, 10);
        hole.addEllipse(inner, 7.5, 7.5);
        symbol = symbol.united(ring.subtracted(hole));
    }
    QPainterPath centreRing;
    centreRing.addEllipse(c, 5.5, 5.5);
    QPainterPath centreHole;
    centreHole.addEllipse(c, 3.2, 3.2);
    // The small hole is cut last, from the whole union, because the crescents themselves reach
    // across the centre and would otherwise fill it.
    symbol = symbol.united(centreRing).subtracted(centreHole);
    p.setBrush(QColor(0xf2, 0xc6, 0x1f));
    p.drawPath(symbol);
}

void DrawFirestorm(QPainter& p, const QRectF& area) {
    QRadialGradient sky(area.center(), area.height() * 0.7);
    sky.setColorAt(0, QColor(0xff, 0xe0, 0x70));
    sky.setColorAt(0.35, QColor(0xf5, 0x7a, 0x12));
    sky.setColorAt(1, QColor(0x5a, 0x08, 0x08));
    p.fillRect(area, sky);
    // A swirl of flame tongues turning round the centre.
    for (int i = 0; i < 14; ++i) {
        // Each tongue needs its own save and restore, as translate and rotate add to the transform
        // already in place.
        p.save();
        p.translate(area.center());
        p.rotate(i * 360.0 / 14);
        const double len = 30 + 12 * Scatter(i, 3);
        // The lengths run from 30 to just under 42, but the lean is 7 for each tongue, and this
        // shared bend is what makes the ring seem to turn.
        QPainterPath tongue = Flame(0, 0, 9, len, 7);
        p.setBrush(QColor(0xff, 0x40 + int(80 * Scatter(i, 5)), 0x10, 150));
        p.drawPath(tongue);
        p.restore();
    }
    p.setBrush(QColor(0xff, 0xf4, 0xc0, 200));
    p.drawEllipse(area.center(), 6, 6);
}

void DrawPearl(QPainter& p, const QRectF& area) {
    QLinearGradient sheen(area.topLeft(), area.bottomRight());
    sheen.setColorAt(0, QColor(0xf4, 0xe6, 0xee));
    sheen.setColorAt(0.5, QColor(0xd9, 0xe6, 0xf2));
    sheen.setColorAt(1, QColor(0xee, 0xdc, 0xe8));
    p.fillRect(area, sheen);
    for (double y = area.top() + 5; y < area.bottom(); y += 10) {
        // The row number comes from y: offsets 5, 15 and 25 give 0, 1 and 2. Odd rows start at 10
        // instead of 5, half a step across, so the pearls interlock.
        const int row = int((y - area.top()) / 10);
        for (double x = area.left() + (row % 2 ? 10 : 5); x < area.right(); x += 10) {
            QRadialGradient pearl(QPointF(x - 1.3, y - 1.3), 4.5);
            pearl.setColorAt(0, Qt::white);
            pearl.setColorAt(0.6, QColor(0xe8, 0xd8, 0xe0));
            pearl.setColorAt(1, QColor(0xa8, 0x98, 0xb0));
            p.setBrush(pearl);
            p.drawEllipse(QPointF(x, y), 3.6, 3.6);
        }
    }
    p.setPen(QPen(QColor(0xb0, 0x8c, 0xa8), 1.2));
    p.setBrush(QColor(0xfa, 0xf4, 0xf8, 220));
    p.drawEllipse(area.center(), 15, 20);
    QRadialGradient big(area.center() - QPointF(4, 5), 14);
    big.setColorAt(0, Qt::white);
    big.setColorAt(0.7, QColor(0xf0, 0xe2, 0xec));
    big.setColorAt(1, QColor(0xb8, 0xa4, 0xc0));
    // The pen was meant for the oval alone and goes off before the large pearl is drawn over it.
    p.setPen(Qt::NoPen);
    p.setBrush(big);
    p.drawEllipse(area.center(), 10, 10);
}

void DrawIceberg(QPainter& p, const QRectF& area) {
    QLinearGradient sky(area.topLeft(), area.bottomLeft());
    sky.setColorAt(0, QColor(0xcf, 0xee, 0xff));
    sky.setColorAt(0.45, QColor(0x8c, 0xc8, 0xee));
    sky.setColorAt(0.46, QColor(0x1c, 0x6a, 0xa8));
    sky.setColorAt(1, QColor(0x06, 0x1e, 0x48));
    p.fillRect(area, sky);
    // This lies midway between the gradient stops 0.45 and 0.46, whose near contact makes the hard
    // edge between sky and sea. In an area 80 high the edge runs from 36 to 36.8 and the ice meets
    // it at 36.4; the three values must move together.
    const double water = area.top() + area.height() * 0.455;
    const double cx = area.center().x();
    QPolygonF above({QPointF(cx - 22, water), QPointF(cx - 12, water - 18),
                     QPointF(cx - 6, water - 14), QPointF(cx + 2, water - 32),
                     QPointF(cx + 10, water - 20), QPointF(cx + 16, water - 24),
                     QPointF(cx + 24, water)});
    QLinearGradient ice(QPointF(cx - 10, water - 30), QPointF(cx + 20, water));
    ice.setColorAt(0, Qt::white);
    ice.setColorAt(1, QColor(0xa8, 0xd8, 0xf0));
    p.setBrush(ice);
    p.drawPolygon(above);
    // Both polygons use the same two end points on the waterline, so the halves join without a
    // step. The translucent fill lets the darkening water show through the lower one.
    QPolygonF below({QPointF(cx - 22, water), QPointF(cx - 28, water + 18),
                     QPointF(cx - 14, water + 40), QPointF(cx + 8, water + 44),
                     QPointF(cx + 26, water + 22), QPointF(cx + 24, water)});
    p.setBrush(QColor(0x7a, 0xc0, 0xe8, 120));
    p.drawPolygon(below);
    p.setPen(QPen(QColor(255, 255, 255, 120), 0.6));
    for (double y = water + 4; y < area.bottom(); y += 7) {
        p.drawLine(QPointF(area.left() + 4, y), QPointF(area.left() + 14, y));
        p.drawLine(QPointF(area.right() - 16, y + 3), QPointF(area.right() - 6, y + 3));
    }
}

void DrawInferno(QPainter& p, const QRectF& area) {
    QLinearGradient heat(area.topLeft(), area.bottomLeft());
    heat.setColorAt(0, QColor(0x12, 0x02, 0x02));
    heat.setColorAt(0.55, QColor(0x6a, 0x08, 0x04));
    heat.setColorAt(1, QColor(0xe0, 0x50, 0x08));
    p.fillRect(area, heat);
    const QColor layers[] = {QColor(0xb0, 0x12, 0x06), QColor(0xf0, 0x5a, 0x0a),
                             QColor(0xff, 0xb8, 0x20), QColor(0xff, 0xf0, 0xa0)};
    for (int layer = 0; layer < 4; ++layer) {
        p.setBrush(layers[layer]);
        // Later layers are painted over earlier ones, so they must be shorter and narrower to
        // leave the darker fire visible: the full heights are 70, 55, 40 and 25, the widths 13,
        // 11, 9 and 7. The scatter then takes off at most 40 percent of a height.
        const double height = 70 - layer * 15;
        for (int i = 0; i < 7; ++i) {
            // Odd layers move half a step sideways, which puts their tongues in the gaps of the
            // layer behind.
            const double x = area.left() + 4 + i * 10 + (layer % 2) * 5;
            const double h = height * (0.6 + 0.4 * Scatter(i, layer + 11));
            // The base lies 2 units below the area, where the clip hides its flat edge. The last
            // argument leans the tip by up to 8 units to either side.
            p.drawPath(
                Flame(x, area.bottom() + 2, 13 - layer * 2, h, 4 * (Scatter(i, layer) - 0.5) * 4));
        }
    }
}
