// Jack, Queen and King: a framed, stylised half figure mirrored about the card's middle, as on
// real court cards, in colours that follow the suit.
#include "cards/mostrel/art/CardArt.h"
#include "cards/mostrel/art/SuitPips.h"

#include <QPainter>

namespace {

// The values equal the face indices, which lets the drawing functions compare their plain int face
// with these names.
enum Court { Jack = 10, Queen = 11, King = 12 };

struct Palette {
    QColor robe, accent, trim;
};

const QColor gold(0xe0, 0xb0, 0x32);
const QColor skin(0xf6, 0xd6, 0xb4);
const QColor ink(0x22, 0x1c, 0x18);

// Spades take the default case. Hearts are the odd one out: gold is their accent and blue their
// trim, and DrawEmblem tests for that when it colours the queen's flower.
Palette SuitPalette(int suit) {
    switch (suit) {
    case Clubs:
        return {QColor(0x2f, 0x6e, 0x3b), QColor(0x1c, 0x1c, 0x22), gold};
    case Diamonds:
        return {QColor(0xc8, 0x10, 0x2e), QColor(0x2a, 0x4d, 0x9b), gold};
    case Hearts:
        return {QColor(0x9a, 0x14, 0x3a), gold, QColor(0x2a, 0x4d, 0x9b)};
    default:
        return {QColor(0x24, 0x39, 0x7a), QColor(0x1c, 0x1c, 0x22), gold};
    }
}

// The frame spans x 15 to 56 and y 11 to 85, so its centre is (35.5, 48), the same point as
// centreX and middleY. The half turn in DrawCourtFigure relies on this to map the frame onto
// itself; change these three values together.
const QRectF frame(15, 11, 41, 74);
const double middleY = 48;
const double centreX = CardWidth / 2;

// The robe's lower edge lies exactly on middleY, where it meets its turned copy. The pattern and
// the sash or necklace are drawn under a clip to the robe's outline, so their shapes may overshoot
// it freely.
void DrawRobe(QPainter& painter, int face, const Palette& colours) {
    QPainterPath robe;
    robe.moveTo(18.5, middleY);
    robe.lineTo(19, 42);
    robe.cubicTo(19, 38, 22, 35.8, 27, 35);
    robe.lineTo(44, 35);
    robe.cubicTo(49, 35.8, 52, 38, 52, 42);
    robe.lineTo(52.5, middleY);
    robe.closeSubpath();
    painter.setPen(QPen(ink, 0.6));
    painter.setBrush(colours.robe);
    painter.drawPath(robe);
    painter.save();
    // This replaces the half-frame clip set by DrawCourtFigure until the restore below. Nothing
    // spills into the other half, because the robe itself ends at middleY.
    painter.setClipPath(robe);
    if (face == Queen) {
        painter.setPen(QPen(colours.accent, 1.6));
        for (double x = 20; x < 54; x += 5) {
            painter.drawLine(QPointF(x, 36), QPointF(x, middleY));
        }
    } else if (face == King) {
        // Ermine band down the front.
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::white);
        painter.drawRect(QRectF(centreX - 4, 35, 8, 14));
        painter.setBrush(ink);
        // The rows start at y 39, 43 and 47. The right-hand spots sit 2 lower, so the last one,
        // centred on 49, falls outside the robe and is clipped away.
        for (double y = 39; y < middleY; y += 4) {
            painter.drawEllipse(QPointF(centreX - 1.8, y), 0.7, 0.9);
            painter.drawEllipse(QPointF(centreX + 1.8, y + 2), 0.7, 0.9);
        }
    } else {
        painter.setPen(Qt::NoPen);
        painter.setBrush(colours.accent);
        // Two rows of squares, the lower one shifted by a square's width, make a chequered band.
        // The first and last columns start at 17 and 53 and are trimmed by the clip.
        for (double x = 17; x < 55; x += 6) {
            painter.drawRect(QRectF(x, 40, 3, 3));
            painter.drawRect(QRectF(x + 3, 43, 3, 3));
        }
    }
    // Sleeves, and a sash for the men or a necklace for the queen.
    painter.setPen(QPen(colours.robe.darker(170), 0.8));
    painter.setBrush(Qt::NoBrush);
    // QPainter counts arc angles in sixteenths of a degree, anticlockwise from three o'clock. This
    // one runs from 100 to 180 degrees, the next from 0 to 80, giving the two shoulder curves.
    painter.drawArc(QRectF(20, 37, 14, 18), 100 * 16, 80 * 16);
    painter.drawArc(QRectF(37, 37, 14, 18), 0, 80 * 16);
    if (face == Queen) {
        painter.setPen(QPen(ink, 0.3));
        painter.setBrush(Qt::white);
        for (int bead = -3; bead <= 3; ++bead) {
            painter.drawEllipse(QPointF(centreX + bead * 2, 38.5 + 0.25 * bead * bead), 0.8, 0.8);
        }
    } else {
        QPainterPath sash;
        sash.moveTo(24, 36);
        sash.lineTo(28, 36);
        sash.lineTo(50, middleY);
        sash.lineTo(44, middleY);
        sash.closeSubpath();
        painter.setPen(QPen(ink, 0.4));
        painter.setBrush(colours.trim);
        painter.drawPath(sash);
    }
    // The robe clip has to end before the collar is drawn: the collar starts at y 33.5, above the
    // robe's top at 35, and would lose its upper part.
    painter.restore();
    // Collar
    painter.setPen(QPen(ink, 0.5));
    painter.setBrush(colours.trim);
    painter.drawRoundedRect(QRectF(27, 33.5, 17, 3.5), 1.5, 1.5);
}

// Drawing order decides what covers what: the queen's hair goes behind the face, while the king's
// beard and the jack's hair are painted over it.
void DrawHead(QPainter& painter, int face, const Palette& colours) {
    const QPointF head(centreX, 26.5);
    if (face == Queen) {
        painter.setPen(QPen(ink, 0.5));
        painter.setBrush(QColor(0xb0, 0x7a, 0x2a));
        painter.drawRoundedRect(QRectF(centreX - 7.5, 20, 15, 15), 5, 5);
    }
    painter.setPen(QPen(ink, 0.6));
    painter.setBrush(skin);
    painter.drawEllipse(head, 5.6, 6.6);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ink);
    painter.drawEllipse(QPointF(centreX - 2, 25.5), 0.7, 0.8);
    painter.drawEllipse(QPointF(centreX + 2, 25.5), 0.7, 0.8);
    painter.setPen(QPen(QColor(0xa8, 0x30, 0x30), 0.7));
    painter.drawLine(QPointF(centreX - 1.2, 29.6), QPointF(centreX + 1.2, 29.6));
    if (face == King) {
        QPainterPath beard;
        // The beard's upper edge dips only to about y 29.25 in the middle, so it covers the mouth
        // line at 29.6.
        beard.moveTo(centreX - 5, 27);
        beard.quadTo(centreX - 4.5, 35, centreX, 35.5);
        beard.quadTo(centreX + 4.5, 35, centreX + 5, 27);
        beard.quadTo(centreX, 31.5, centreX - 5, 27);
        painter.setPen(QPen(ink, 0.5));
        painter.setBrush(QColor(0xe8, 0xe4, 0xdc));
        painter.drawPath(beard);
    } else if (face == Jack) {
        painter.setPen(QPen(ink, 0.5));
        painter.setBrush(QColor(0x8a, 0x55, 0x22));
        // A chord from 0 to 180 degrees fills the top half of its ellipse. The flat edge lies at y
        // 24, just above the eyes at 25.5.
        painter.drawChord(QRectF(centreX - 5.4, 19.5, 10.8, 9), 0, 180 * 16);
    }
    Q_UNUSED(colours);
}

// Called after DrawHead, so that the crown, tiara or beret lies over the top of the head and hair.
void DrawHeadwear(QPainter& painter, int face, const Palette& colours) {
    painter.setPen(QPen(ink, 0.5));
    if (face == King) {
        QPolygonF crown;
        // The outline is symmetrical about x 35.5. Its three upper points are repeated in the loop
        // that draws the white balls, so moving a point means changing both places.
        crown << QPointF(29.5, 21.5) << QPointF(28.5, 14) << QPointF(32, 17.5)
              << QPointF(35.5, 12.5) << QPointF(39, 17.5) << QPointF(42.5, 14)
              << QPointF(41.5, 21.5);
        painter.setBrush(gold);
        painter.drawPolygon(crown);
        painter.setBrush(colours.robe);
        painter.drawEllipse(QPointF(35.5, 19.2), 1.3, 1.3);
        painter.setBrush(Qt::white);
        for (const QPointF& tip : {QPointF(28.5, 14), QPointF(35.5, 12.5), QPointF(42.5, 14)}) {
            painter.drawEllipse(tip, 0.9, 0.9);
        }
    } else if (face == Queen) {
        QPainterPath tiara;
        tiara.moveTo(30.5, 21.5);
        tiara.quadTo(31, 17, 33, 18.5);
        tiara.quadTo(35.5, 13.5, 38, 18.5);
        tiara.quadTo(40, 17, 40.5, 21.5);
        tiara.closeSubpath();
        painter.setBrush(gold);
        painter.drawPath(tiara);
        painter.setBrush(colours.accent);
        painter.drawEllipse(QPointF(35.5, 18.6), 1.1, 1.3);
    } else {
        // A beret worn at an angle with a feather.
        painter.setBrush(colours.accent);
        painter.drawEllipse(QRectF(28, 16, 15, 5.5));
        QPainterPath feather;
        feather.moveTo(41, 18);
        feather.cubicTo(45, 12, 49, 12, 51, 13);
        feather.cubicTo(48, 15, 45, 17, 41, 18.5);
        painter.setBrush(colours.trim);
        painter.drawPath(feather);
    }
}

// Each figure holds its object on one side and has the suit pip on the other, inside the half
// frame. Everything here is drawn once per half, so a card shows it twice.
void DrawEmblem(QPainter& painter, int suit, int face, const Palette& colours) {
    painter.setPen(QPen(ink, 0.5));
    if (face == King) {
        // Sword held upright at the side.
        painter.setBrush(QColor(0xd8, 0xdc, 0xe4));
        painter.drawRect(QRectF(21.2, 15, 1.8, 22));
        painter.setBrush(gold);
        painter.drawRect(QRectF(18.5, 36, 7, 1.8));
    } else if (face == Queen) {
        // A flower on a stem.
        painter.setPen(QPen(QColor(0x2f, 0x6e, 0x3b), 0.9));
        painter.drawLine(QPointF(22, 24), QPointF(23, 38));
        painter.setPen(QPen(ink, 0.4));
        // Where the trim is not gold, as for hearts, the petals get a fixed yellow instead of the
        // trim colour.
        painter.setBrush(colours.trim == gold ? gold : QColor(0xf0, 0xc4, 0x19));
        for (int petal = 0; petal < 5; ++petal) {
            // Saving and restoring for each petal keeps the turns from adding up. Each starts
            // afresh from the flower's centre at (22, 22), and five steps of 72 degrees close the
            // circle.
            painter.save();
            painter.translate(22, 22);
            painter.rotate(petal * 72);
            painter.drawEllipse(QRectF(-1.2, -3.6, 2.4, 3.2));
            painter.restore();
        }
        painter.setBrush(colours.robe);
        painter.drawEllipse(QPointF(22, 22), 1, 1);
    } else {
        // A halberd.
        painter.setBrush(QColor(0x8a, 0x55, 0x22));
        painter.drawRect(QRectF(49.2, 18, 1.4, 22));
        QPainterPath blade;
        blade.moveTo(50.6, 19);
        blade.quadTo(55, 20.5, 54.5, 25);
        blade.lineTo(50.6, 23.5);
        blade.closeSubpath();
        painter.setBrush(QColor(0xd8, 0xdc, 0xe4));
        painter.drawPath(blade);
    }
    // The jack's halberd stands near the right edge, so his pip goes to the left; king and queen
    // hold theirs on the left and have the pip on the right.
    DrawPip(painter, suit, QPointF(face == Jack ? 19.5 : 50.5, 16.5), 6.5);
}

} // namespace

// The background comes first, then the upper half twice, the second time turned, and the lines
// last so that they cover the seam and the clipped edges. Within a half, later calls paint over
// earlier ones: robe, head, headwear, emblem.
void DrawCourtFigure(QPainter& painter, int suit, int face) {
    const Palette colours = SuitPalette(suit);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xfb, 0xf4, 0xdc));
    painter.drawRect(frame);
    for (int half = 0; half < 2; ++half) {
        painter.save();
        // Moving the origin to the centre, turning and moving back sends (x, y) to (71 - x, 96 -
        // y). A king's pip at (50.5, 16.5) thus also appears at (20.5, 79.5).
        if (half == 1) {
            painter.translate(centreX, middleY);
            painter.rotate(180);
            painter.translate(-centreX, -middleY);
        }
        // Set after the turn, so the clip turns too: the same rectangle, y 11 to 48, limits the
        // second pass to the lower half.
        painter.setClipRect(
            QRectF(frame.left(), frame.top(), frame.width(), middleY - frame.top()));
        DrawRobe(painter, face, colours);
        DrawHead(painter, face, colours);
        DrawHeadwear(painter, face, colours);
        DrawEmblem(painter, suit, face, colours);
        painter.restore();
    }
    painter.setPen(QPen(SuitColour(suit), 0.8));
    painter.drawLine(QPointF(frame.left(), middleY), QPointF(frame.right(), middleY));
    // The restore brings back the cream brush of the background. Without clearing it, drawing the
    // frame would fill it and hide the finished figure.
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(frame);
    painter.setPen(QPen(gold, 0.6));
    painter.drawRect(frame.adjusted(1.2, 1.2, -1.2, -1.2));
}
