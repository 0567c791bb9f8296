// Backs of the chooser's third row: Hyperlight, Waterland, The Evil Eye, Bionic Explosion,
// Tunnel of Death, Black Hole.
#include "cards/mostrel/art/BackPatterns.h"

#include <QConicalGradient>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

void DrawHyperlight(QPainter& p, const QRectF& area) {
    p.fillRect(area, QColor(0x02, 0x02, 0x10));
    const QPointF c = area.center();
    // Streaks of light rushing out from the centre.
    for (int i = 0; i < 90; ++i) {
        // Angle, start, length, tint and width each use their own salt; with a shared one they
        // would rise and fall together and the streaks would show a pattern.
        const double angle = 2 * M_PI * Scatter(i, 71);
        const double inner = 4 + 20 * Scatter(i, 72);
        const double outer = inner + 12 + 40 * Scatter(i, 73);
        const QPointF dir(std::cos(angle), std::sin(angle));
        // The gradient runs along the streak itself, from clear at the inner end to full colour at
        // the outer one, so the light seems to fly outwards. It has to be built anew for each
        // line, as its ends are positions on the card.
        QLinearGradient streak(c + dir * inner, c + dir * outer);
        const QColor tint =
            Scatter(i, 74) < 0.5 ? QColor(0xa0, 0xd0, 0xff) : QColor(0xff, 0xff, 0xff);
        streak.setColorAt(0, QColor(tint.red(), tint.green(), tint.blue(), 0));
        streak.setColorAt(1, tint);
        // A pen made from a brush paints the line with the gradient. Its width lies between 0.5
        // and 1.5.
        p.setPen(QPen(QBrush(streak), 0.5 + Scatter(i, 75)));
        p.drawLine(c + dir * inner, c + dir * outer);
    }
    // Streaks start as close as 4 from the centre, so the glow of radius 12 comes last and melts
    // their inner ends together.
    QRadialGradient core(c, 12);
    core.setColorAt(0, QColor(255, 255, 255, 255));
    core.setColorAt(0.4, QColor(0x90, 0xc8, 0xff, 160));
    core.setColorAt(1, QColor(0x40, 0x60, 0xff, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(core);
    p.drawEllipse(c, 12, 12);
}

void DrawWaterland(QPainter& p, const QRectF& area) {
    QLinearGradient sky(area.topLeft(), area.bottomLeft());
    sky.setColorAt(0, QColor(0xff, 0xc8, 0x70));
    // No stop follows 0.35, so the blue carries on unchanged below it, behind the waves.
    sky.setColorAt(0.35, QColor(0x8c, 0xd0, 0xf0));
    p.fillRect(area, sky);
    p.setBrush(QColor(0xff, 0xf0, 0xa0));
    p.drawEllipse(QPointF(area.center().x() + 12, area.top() + 16), 7, 7);
    // Layered waves, darker towards the bottom.
    for (int layer = 0; layer < 6; ++layer) {
        const double base = area.top() + 32 + layer * 10;
        QPainterPath wave;
        // The path starts and ends in the bottom corners, so each wave fills everything beneath
        // its crest. The next layer, 10 lower, then covers all but a band of it, which is why the
        // order must run from top to bottom.
        wave.moveTo(area.left(), area.bottom());
        for (double x = area.left(); x <= area.right() + 0.5; x += 1) {
            // Each layer is shifted by 7 / 4.5, about a quarter of a wave, so the crests do not
            // stand above one another.
            wave.lineTo(x, base + 2.5 * std::sin((x + layer * 7) / 4.5));
        }
        wave.lineTo(area.right(), area.bottom());
        wave.closeSubpath();
        // At layer 5 the parts are 26, 74 and 128; more layers would have to keep green and blue
        // from dropping below zero.
        p.setBrush(QColor(0x10 + layer * 2, 0x90 - layer * 14, 0xd0 - layer * 16));
        p.drawPath(wave);
        p.setPen(QPen(QColor(255, 255, 255, 110), 0.5));
        p.setBrush(Qt::NoBrush);
        p.drawPath(wave);
        // The white crest pen must be off again before the next layer is filled.
        p.setPen(Qt::NoPen);
    }
    // A little island with a palm.
    p.setBrush(QColor(0xe8, 0xc8, 0x78));
    // Spanning 180 degrees from three o'clock gives the upper half of the ellipse, a mound with
    // its flat side at top + 33, and the trunk starts within it.
    p.drawChord(QRectF(area.left() + 8, area.top() + 28, 24, 10), 0, 180 * 16);
    p.setPen(QPen(QColor(0x6a, 0x44, 0x20), 1.2));
    p.drawLine(QPointF(area.left() + 20, area.top() + 30),
               QPointF(area.left() + 22, area.top() + 18));
    p.setPen(QPen(QColor(0x20, 0x80, 0x30), 1.4, Qt::SolidLine, Qt::RoundCap));
    for (int leaf = -2; leaf <= 2; ++leaf) {
        // The leaves droop from the top of the trunk: the outer ones end 7 to the side and 2 down,
        // the middle one straight down by 3.
        p.drawLine(QPointF(area.left() + 22, area.top() + 18),
                   QPointF(area.left() + 22 + leaf * 3.5, area.top() + 21 - std::abs(leaf) * 0.5));
    }
    p.setPen(Qt::NoPen);
}

void DrawEvilEye(QPainter& p, const QRectF& area) {
    QRadialGradient dark(area.center(), area.height() * 0.6);
    dark.setColorAt(0, QColor(0x50, 0x10, 0x60));
    dark.setColorAt(1, QColor(0x0a, 0x00, 0x12));
    p.fillRect(area, dark);
    const QPointF c = area.center();
    p.setPen(QPen(QColor(0xc0, 0x40, 0xff, 70), 0.8));
    for (int i = 0; i < 24; ++i) {
        const double a = i * M_PI / 12;
        // The rays start at 26, within the eye's half width of 28, so the eye painted over them
        // hides the ends at its corners.
        p.drawLine(c + QPointF(26 * std::cos(a), 26 * std::sin(a)),
                   c + QPointF(60 * std::cos(a), 60 * std::sin(a)));
    }
    QPainterPath eye;
    eye.moveTo(c + QPointF(-28, 0));
    // A quadratic curve rises only half as far as its control point, so 26 makes each lid 13 high
    // and the iris of radius 11 fits between them.
    eye.quadTo(c + QPointF(0, -26), c + QPointF(28, 0));
    eye.quadTo(c + QPointF(0, 26), c + QPointF(-28, 0));
    p.setPen(QPen(QColor(0x10, 0x00, 0x10), 1.2));
    p.setBrush(QColor(0xf4, 0xee, 0xe0));
    p.drawPath(eye);
    p.save();
    // The lids hold back what follows. At 26 to the side the eye is open less than 2 units up or
    // down, while the veins start as far as 8 away, so their outer ends have to be cut.
    p.setClipPath(eye);
    p.setPen(QPen(QColor(0xd0, 0x30, 0x30, 160), 0.4));
    for (int v = 0; v < 6; ++v) {
        const double y = -8 + v * 3.2;
        p.drawLine(c + QPointF(-26, y), c + QPointF(-15, y * 0.6));
        p.drawLine(c + QPointF(26, y), c + QPointF(15, y * 0.6));
    }
    QRadialGradient iris(c, 11);
    iris.setColorAt(0, QColor(0xff, 0xd0, 0x20));
    iris.setColorAt(0.6, QColor(0xe0, 0x50, 0x10));
    iris.setColorAt(1, QColor(0x60, 0x10, 0x10));
    p.setPen(Qt::NoPen);
    p.setBrush(iris);
    p.drawEllipse(c, 11, 11);
    p.setBrush(QColor(0x05, 0x00, 0x05));
    p.drawEllipse(c, 2.6, 9);
    p.setBrush(QColor(255, 255, 255, 200));
    p.drawEllipse(c + QPointF(-4, -4), 2, 2);
    // Besides the clip, this brings back the lid pen and the pale brush that were active at the
    // save.
    p.restore();
}

void DrawBionicExplosion(QPainter& p, const QRectF& area) {
    p.fillRect(area, QColor(0x04, 0x10, 0x08));
    const QPointF c = area.center();
    // Circuit traces radiating out, ending in solder pads.
    p.setPen(QPen(QColor(0x40, 0xff, 0x80, 140), 0.7));
    for (int i = 0; i < 16; ++i) {
        // The offset of 0.2 radian keeps every trace off the vertical, so the sign of the cosine
        // clearly decides which way it bends: number 3, at about 79 degrees, turns right and
        // number 4, at about 101, turns left.
        const double a = i * M_PI / 8 + 0.2;
        const QPointF mid = c + QPointF(22 * std::cos(a), 22 * std::sin(a));
        const QPointF end = mid + QPointF(std::cos(a) > 0 ? 12 : -12, 0);
        p.drawLine(c, mid);
        p.drawLine(mid, end);
        p.drawEllipse(end, 1.2, 1.2);
    }
    QPainterPath burst;
    for (int i = 0; i < 32; ++i) {
        const double a = i * M_PI / 16;
        // Even points are tips at 18 to 28 and odd ones notches at 8, which makes 16 uneven
        // spikes. The gradient ends at 26, so a longer tip stays in its last colour, green.
        const double r = (i % 2 == 0) ? 18 + 10 * Scatter(i, 81) : 8;
        const QPointF point = c + QPointF(r * std::cos(a), r * std::sin(a));
        if (i == 0) {
            burst.moveTo(point);
        } else {
            burst.lineTo(point);
        }
    }
    burst.closeSubpath();
    QRadialGradient fire(c, 26);
    fire.setColorAt(0, QColor(0xff, 0xff, 0xe0));
    fire.setColorAt(0.35, QColor(0xff, 0xd0, 0x20));
    fire.setColorAt(0.7, QColor(0xff, 0x60, 0x10));
    fire.setColorAt(1, QColor(0x80, 0xff, 0x40));
    p.setPen(Qt::NoPen);
    p.setBrush(fire);
    p.drawPath(burst);
    // A dark disc under the smaller green one leaves a rim of 1.5 that sets the core apart from
    // the fire.
    p.setBrush(QColor(0x04, 0x10, 0x08));
    p.drawEllipse(c, 3.5, 3.5);
    p.setBrush(QColor(0x40, 0xff, 0x80));
    p.drawEllipse(c, 2, 2);
}

void DrawTunnelOfDeath(QPainter& p, const QRectF& area) {
    p.fillRect(area, QColor(0x00, 0x00, 0x00));
    const QPointF c = area.center() + QPointF(0, -4);
    // Frames shrinking towards a vanishing point, fading into the dark.
    for (int i = 0; i < 12; ++i) {
        // Each frame is 0.78 times the size of the one before, as equal steps into depth appear.
        // The factor falls from 1 to about 0.065, and it also takes the shade from 150 to 37 and
        // thins the pen.
        const double t = std::pow(0.78, i);
        const QRectF frame(c.x() - area.width() / 2 * t, c.y() - area.height() / 2 * t,
                           area.width() * t, area.height() * t);
        const int shade = 30 + int(120 * t);
        p.setPen(QPen(QColor(shade, shade / 3, shade / 5), 1.4 * t + 0.3));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(frame, 3 * t, 3 * t);
    }
    p.setPen(QPen(QColor(0x80, 0x30, 0x20, 120), 0.5));
    // The edges start at the area's real corners although the frames are centred 4 higher. They
    // meet at c, where the skull drawn afterwards hides the crossing.
    p.drawLine(area.topLeft(), c);
    p.drawLine(area.topRight(), c);
    p.drawLine(area.bottomLeft(), c);
    p.drawLine(area.bottomRight(), c);
    // A skull waiting at the end.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xe8, 0xe0, 0xc8));
    p.drawEllipse(c + QPointF(0, -1), 5, 4.6);
    p.drawRect(QRectF(c.x() - 2.8, c.y() + 2, 5.6, 3));
    p.setBrush(Qt::black);
    p.drawEllipse(c + QPointF(-1.9, -1), 1.3, 1.4);
    p.drawEllipse(c + QPointF(1.9, -1), 1.3, 1.4);
    p.drawRect(QRectF(c.x() - 0.3, c.y() + 3, 0.6, 2));
}

void DrawBlackHole(QPainter& p, const QRectF& area) {
    p.fillRect(area, QColor(0x02, 0x02, 0x08));
    p.setBrush(Qt::white);
    for (int i = 0; i < 60; ++i) {
        const double r = 0.25 + 0.5 * Scatter(i, 91);
        p.drawEllipse(QPointF(area.left() + area.width() * Scatter(i, 92),
                              area.top() + area.height() * Scatter(i, 93)),
                      r, r);
    }
    const QPointF c = area.center();
    p.save();
    // From here on the hole is the origin and its axes are tilted, so the glow, disk and clip
    // below use coordinates relative to it.
    p.translate(c);
    p.rotate(-18);
    QRadialGradient glow(QPointF(0, 0), 30);
    glow.setColorAt(0.3, QColor(0xff, 0xa0, 0x30, 200));
    glow.setColorAt(1, QColor(0xff, 0x40, 0x00, 0));
    p.setBrush(glow);
    p.drawEllipse(QPointF(0, 0), 32, 32);
    QConicalGradient disk(QPointF(0, 0), 0);
    disk.setColorAt(0, QColor(0xff, 0xf0, 0xc0));
    disk.setColorAt(0.25, QColor(0xff, 0x80, 0x10));
    disk.setColorAt(0.5, QColor(0xc0, 0x30, 0x08));
    disk.setColorAt(0.75, QColor(0xff, 0x80, 0x10));
    // The first and last stops must be equal, since they meet at angle 0 and any difference would
    // show as a seam. The disk is brightest there and darkest on the opposite side.
    disk.setColorAt(1, QColor(0xff, 0xf0, 0xc0));
    QPainterPath ring;
    ring.addEllipse(QPointF(0, 0), 30, 9);
    QPainterPath hole;
    hole.addEllipse(QPointF(0, 0), 14, 4.5);
    p.setBrush(disk);
    // The whole disk goes down first, then the black sphere hides the part behind it; the front
    // half is painted again at the end.
    p.drawPath(ring.subtracted(hole));
    p.setBrush(Qt::black);
    p.drawEllipse(QPointF(0, 0), 10.5, 10.5);
    p.setPen(QPen(QColor(0xff, 0xc0, 0x60, 180), 0.7));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(0, 0), 11, 11);
    // The near side of the disk passes in front of the hole.
    p.setPen(Qt::NoPen);
    p.setBrush(disk);
    // The rectangle is taken in the tilted coordinates, so it keeps exactly the half of the disk
    // below its long axis. Intersecting leaves the clip already set for the card in force.
    p.setClipRect(QRectF(-40, 0, 80, 40), Qt::IntersectClip);
    p.drawPath(ring.subtracted(hole));
    p.restore();
}
