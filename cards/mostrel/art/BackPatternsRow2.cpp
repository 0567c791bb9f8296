// Backs of the chooser's second row: Digital Bubble, Diablo, Da Vinci, Green Phasis, Internet,
// Digital Kingdom.
#include "cards/mostrel/art/BackPatterns.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

void DrawDigitalBubble(QPainter& p, const QRectF& area) {
    QLinearGradient deep(area.topLeft(), area.bottomLeft());
    deep.setColorAt(0, QColor(0x06, 0x2a, 0x5a));
    deep.setColorAt(1, QColor(0x02, 0x0c, 0x20));
    p.fillRect(area, deep);
    // Falling columns of binary digits behind the bubbles.
    QFont mono(QStringLiteral("DejaVu Sans Mono"));
    // A size in pixels follows the painter's own units, so the digits keep fitting the 6.4 by 5.6
    // grid at either picture scale; a size in points would depend on the resolution of the device.
    mono.setPixelSize(5);
    p.setFont(mono);
    for (int column = 0; column < 10; ++column) {
        for (int row = 0; row < 16; ++row) {
            // Multiplying the column by 31, more than the 16 rows, gives each cell an index of its
            // own, and 17 below does the same. The different salts keep a digit's brightness, 40
            // to 159, independent of its value.
            const int alpha = 40 + int(120 * Scatter(column * 31 + row, 7));
            p.setPen(QColor(0x40, 0xf0, 0xa0, alpha));
            p.drawText(QPointF(area.left() + 1 + column * 6.4, area.top() + 5 + row * 5.6),
                       Scatter(column * 17 + row, 9) < 0.5 ? QStringLiteral("0")
                                                           : QStringLiteral("1"));
        }
    }
    // The digits were drawn with a pen, which has to go or it would outline the bubbles.
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 14; ++i) {
        const QPointF centre(area.left() + area.width() * Scatter(i, 21),
                             area.top() + area.height() * Scatter(i, 22));
        const double r = 3 + 9 * Scatter(i, 23);
        // The gradient starts up and to the left of the bubble's middle. For r = 10 the lower
        // right rim is about 15 from that start, beyond the gradient's 13, so it takes the last
        // colour and shines as a bright edge.
        QRadialGradient bubble(centre - QPointF(r * 0.35, r * 0.35), r * 1.3);
        bubble.setColorAt(0, QColor(255, 255, 255, 200));
        bubble.setColorAt(0.3, QColor(0x80, 0xd8, 0xff, 70));
        bubble.setColorAt(0.9, QColor(0x40, 0xa0, 0xff, 110));
        bubble.setColorAt(1, QColor(0xc0, 0xf0, 0xff, 200));
        p.setBrush(bubble);
        p.drawEllipse(centre, r, r);
    }
}

void DrawDiablo(QPainter& p, const QRectF& area) {
    QRadialGradient blood(area.center(), area.height() * 0.6);
    blood.setColorAt(0, QColor(0xb0, 0x10, 0x10));
    blood.setColorAt(1, QColor(0x20, 0x00, 0x00));
    p.fillRect(area, blood);
    // Horns and mask are placed from this point, 4 below the middle of the card; the thin ring at
    // the end uses the true middle.
    const QPointF c = area.center() + QPointF(0, 4);
    // Horns
    p.setBrush(QColor(0x1a, 0x0a, 0x0a));
    // side mirrors the x offsets, so one set of numbers serves both horns. They come before the
    // mask because their roots lie inside its brow, which then covers the joins.
    for (int side : {-1, 1}) {
        QPainterPath horn;
        horn.moveTo(c + QPointF(side * 8, -12));
        horn.cubicTo(c + QPointF(side * 20, -18), c + QPointF(side * 22, -30),
                     c + QPointF(side * 14, -38));
        horn.cubicTo(c + QPointF(side * 16, -28), c + QPointF(side * 12, -20),
                     c + QPointF(side * 3, -15));
        horn.closeSubpath();
        p.drawPath(horn);
    }
    // Face: a pointed mask
    QPainterPath face;
    face.moveTo(c + QPointF(0, 24));
    // The left cheek runs up from the chin, the brow crosses over, and the right cheek is the left
    // one mirrored and walked backwards. A change to one cheek needs the same change in the other,
    // with x negated.
    face.cubicTo(c + QPointF(-10, 18), c + QPointF(-18, 2), c + QPointF(-15, -12));
    face.quadTo(c + QPointF(0, -20), c + QPointF(15, -12));
    face.cubicTo(c + QPointF(18, 2), c + QPointF(10, 18), c + QPointF(0, 24));
    p.setBrush(QColor(0x2a, 0x04, 0x04));
    p.drawPath(face);
    p.setBrush(QColor(0xff, 0xc8, 0x20));
    for (int side : {-1, 1}) {
        QPolygonF eye(
            {c + QPointF(side * 3, -4), c + QPointF(side * 11, -7), c + QPointF(side * 9, -1)});
        p.drawPolygon(eye);
    }
    p.setPen(QPen(QColor(0xff, 0x80, 0x20), 1));
    // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock. From 200
    // over 140 degrees the arc ends at 340, evenly about the lowest point, which gives a grin.
    p.drawArc(QRectF(c.x() - 6, c.y() + 2, 12, 8), 200 * 16, 140 * 16);
    p.setPen(QPen(QColor(0xff, 0xc0, 0x40, 90), 0.8));
    // Without this the ring would be filled with the yellow of the eyes and hide the face.
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(area.center(), 29, 29);
}

void DrawDaVinci(QPainter& p, const QRectF& area) {
    QRadialGradient parchment(area.center(), area.height() * 0.7);
    parchment.setColorAt(0, QColor(0xf0, 0xe0, 0xb8));
    parchment.setColorAt(1, QColor(0xc0, 0x98, 0x60));
    p.fillRect(area, parchment);
    const QColor sepia(0x5a, 0x38, 0x18);
    // Mirror-writing lines like a notebook page.
    p.setPen(QPen(QColor(0x5a, 0x38, 0x18, 90), 0.5));
    for (double y = area.top() + 4; y < area.bottom(); y += 3.2) {
        // The index comes from y itself, so each line keeps its own indent between 0 and 8 in
        // every rendering, but moving the area changes the pattern.
        const double indent = 8 * Scatter(int(y * 10), 4);
        // Writing is kept to the top and bottom 14 units; the middle stays empty for the figure.
        if (y > area.top() + 14 && y < area.bottom() - 14) {
            continue;
        }
        p.drawLine(QPointF(area.left() + 3 + indent, y), QPointF(area.right() - 3, y));
    }
    // The proportion study: a circle and a square with a figure.
    const QPointF c = area.center();
    p.setPen(QPen(sepia, 0.8));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, 24, 24);
    // The square reaches from 18 above the centre to 22 below it, so it sits 2 lower than the
    // circle.
    p.drawRect(QRectF(c.x() - 20, c.y() - 18, 40, 40));
    p.setPen(QPen(sepia, 1.2, Qt::SolidLine, Qt::RoundCap));
    p.drawEllipse(c + QPointF(0, -12), 3.2, 3.8);
    p.drawLine(c + QPointF(0, -8), c + QPointF(0, 6));
    // Two poses share one trunk. The level arms and the steeper legs end on the square, at 20 to
    // the side and 22 down; the slanted arms and spread legs end just inside the circle of radius
    // 24, at about 23.3 and 23.6.
    p.drawLine(c + QPointF(-20, -8), c + QPointF(20, -8));
    p.drawLine(c + QPointF(-17, -16), c + QPointF(17, 0));
    p.drawLine(c + QPointF(17, -16), c + QPointF(-17, 0));
    p.drawLine(c + QPointF(0, 6), c + QPointF(-6, 22));
    p.drawLine(c + QPointF(0, 6), c + QPointF(6, 22));
    p.drawLine(c + QPointF(0, 6), c + QPointF(-14, 19));
    p.drawLine(c + QPointF(0, 6), c + QPointF(14, 19));
}

void DrawGreenPhasis(QPainter& p, const QRectF& area) {
    QLinearGradient base(area.topLeft(), area.bottomRight());
    base.setColorAt(0, QColor(0x04, 0x30, 0x18));
    base.setColorAt(1, QColor(0x0c, 0x5a, 0x2a));
    p.fillRect(area, base);
    // Two families of waves out of phase make a moire.
    p.setBrush(Qt::NoBrush);
    for (int family = 0; family < 2; ++family) {
        p.setPen(QPen(family ? QColor(0xb0, 0xff, 0x60, 150) : QColor(0x30, 0xe0, 0x80, 170), 0.8));
        // A wave swings 4 units about y0, so starting and ending 6 outside the area keeps its top
        // and bottom edges covered.
        for (double y0 = area.top() - 6; y0 < area.bottom() + 6; y0 += 4.5) {
            QPainterPath wave;
            for (double x = area.left(); x <= area.right() + 0.5; x += 1) {
                const double phase = family ? M_PI : 0;
                // Adding pi turns the sine over, so at equal y0 the crests of one family meet the
                // troughs of the other. The y0 / 9 term moves each following line on by 0.5
                // radian, which makes the pattern drift sideways down the card.
                const double y = y0 + 4 * std::sin((x - area.left()) / 7 + phase + y0 / 9);
                // Comparing doubles exactly works here, since x is a plain copy of area.left() in
                // the first pass and larger in later ones.
                if (x == area.left()) {
                    wave.moveTo(x, y);
                } else {
                    wave.lineTo(x, y);
                }
            }
            p.drawPath(wave);
        }
    }
    QRadialGradient core(area.center(), 16);
    core.setColorAt(0, QColor(0xe0, 0xff, 0xa0, 230));
    core.setColorAt(1, QColor(0x30, 0xe0, 0x80, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(core);
    p.drawEllipse(area.center(), 16, 16);
}

void DrawInternet(QPainter& p, const QRectF& area) {
    QLinearGradient night(area.topLeft(), area.bottomLeft());
    night.setColorAt(0, QColor(0x08, 0x10, 0x30));
    night.setColorAt(1, QColor(0x10, 0x28, 0x60));
    p.fillRect(area, night);
    const QPointF c = area.center();
    const double r = 24;
    QRadialGradient globe(c - QPointF(8, 8), r * 1.6);
    globe.setColorAt(0, QColor(0x40, 0xa8, 0xff));
    globe.setColorAt(1, QColor(0x08, 0x30, 0x80));
    p.setBrush(globe);
    p.drawEllipse(c, r, r);
    p.setPen(QPen(QColor(0xc0, 0xe8, 0xff, 170), 0.6));
    p.setBrush(Qt::NoBrush);
    // The half widths come to 0.3, 8.7 and 17.1 at full height, which read as meridians. The added
    // 0.3 keeps the middle one from having no width.
    for (double w : {0.0, 0.35, 0.7}) {
        p.drawEllipse(c, r * w + 0.3, r);
    }
    for (double lat : {-0.6, -0.3, 0.0, 0.3, 0.6}) {
        // Half the chord at this height, so the line ends on the rim: for lat 0.6 it is 24 * 0.8 =
        // 19.2, at 14.4 from the centre.
        const double half = r * std::sqrt(1 - lat * lat);
        p.drawLine(QPointF(c.x() - half, c.y() + lat * r), QPointF(c.x() + half, c.y() + lat * r));
    }
    // Nodes linked across the card.
    QPointF nodes[9];
    for (int i = 0; i < 9; ++i) {
        // The margin of 4 leaves room for the dots of radius 1.8 inside the area.
        nodes[i] = QPointF(area.left() + 4 + (area.width() - 8) * Scatter(i, 41),
                           area.top() + 4 + (area.height() - 8) * Scatter(i, 42));
    }
    p.setPen(QPen(QColor(0xff, 0xd0, 0x40, 200), 0.7));
    for (int i = 0; i < 9; ++i) {
        // Because 9 is odd, steps of two pass through all nodes before returning: 0, 2, 4, 6, 8,
        // 1, 3, 5, 7, 0. The links form one closed line, and the dots drawn later cover its
        // corners.
        p.drawLine(nodes[i], nodes[(i + 2) % 9]);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xff, 0xe8, 0x80));
    for (const QPointF& node : nodes) {
        p.drawEllipse(node, 1.8, 1.8);
    }
}

void DrawDigitalKingdom(QPainter& p, const QRectF& area) {
    QLinearGradient dusk(area.topLeft(), area.bottomLeft());
    dusk.setColorAt(0, QColor(0x2a, 0x08, 0x50));
    dusk.setColorAt(1, QColor(0xa0, 0x30, 0x90));
    p.fillRect(area, dusk);
    p.setPen(QPen(QColor(0x40, 0xff, 0xff, 90), 0.5));
    for (double x = area.left(); x < area.right(); x += 4) {
        p.drawLine(QPointF(x, area.bottom() - 26), QPointF(x, area.bottom()));
    }
    for (double y = area.bottom() - 26; y < area.bottom(); y += 4) {
        p.drawLine(QPointF(area.left(), y), QPointF(area.right(), y));
    }
    // A castle of square pixels.
    const double unit = 3;
    const char* castle[] = {
        "..#...#.....#...#..", "..##.##.....##.##..", "..#####..#..#####..", "..#####.###.#####..",
        "..#####.###.#####..", "..###############..", "..#####.###.#####..", "..#.#.#######.#.#..",
        "..###############..", "..######...######..", "..######...######..",
    };
    const double left = area.center().x() - 19 * unit / 2;
    // The castle's 11 rows of 3 units stand on the upper edge of the floor grid, which is 26 high.
    // The 11 here and in the loop, and the 19 above, must match the table.
    const double top = area.bottom() - 26 - 11 * unit;
    p.setPen(Qt::NoPen);
    for (int row = 0; row < 11; ++row) {
        for (int column = 0; castle[row][column] != '\0'; ++column) {
            if (castle[row][column] == '#') {
                p.setBrush((row + column) % 2 ? QColor(0x30, 0xe8, 0xf0)
                                              : QColor(0x20, 0xb8, 0xd8));
                // Each square is 0.3 smaller than its cell, and the sky showing between them makes
                // the pixels visible.
                p.drawRect(QRectF(left + column * unit, top + row * unit, unit - 0.3, unit - 0.3));
            }
        }
    }
    p.setBrush(QColor(0xff, 0xe0, 0x40));
    for (int i = 0; i < 12; ++i) {
        p.drawRect(QRectF(area.left() + area.width() * Scatter(i, 61),
                          area.top() + 30 * Scatter(i, 62), 1.2, 1.2));
    }
}
