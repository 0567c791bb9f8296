// Card fronts: corner indices, pip layouts and the aces.
#include "cards/mostrel/art/CardArt.h"
#include "cards/mostrel/art/SuitPips.h"

#include <QPainter>

#include <array>
#include <vector>

namespace {

// The face index picks the text directly, so face 9 reads "10". DrawFittedText has to fit that
// two-character text into the same box as the single letters.
const std::array<const char*, 13> rankTexts = {"A", "2", "3",  "4", "5", "6", "7",
                                               "8", "9", "10", "J", "Q", "K"};

// Pip centres in the pip area: column -1 left, 0 middle, 1 right; row 0 top to 1 bottom.
struct PipSpot {
    int column;
    double row;
};

// Larger layouts are put together from shared groups of spots, so seven is the four corners, the
// two side middles and one middle pip. Counts 2 to 10 are meant; ten is the default case, so
// another count would also come out as ten pips.
std::vector<PipSpot> PipLayout(int count) {
    const std::vector<PipSpot> sides = {{-1, 0}, {1, 0}, {-1, 1}, {1, 1}};
    const std::vector<PipSpot> sideMiddles = {{-1, 0.5}, {1, 0.5}};
    const std::vector<PipSpot> sideThirds = {
        {-1, 1.0 / 3}, {1, 1.0 / 3}, {-1, 2.0 / 3}, {1, 2.0 / 3}};
    std::vector<PipSpot> spots;
    auto add = [&spots](const std::vector<PipSpot>& more) {
        spots.insert(spots.end(), more.begin(), more.end());
    };
    switch (count) {
    case 2:
        return {{0, 0}, {0, 1}};
    case 3:
        return {{0, 0}, {0, 0.5}, {0, 1}};
    case 4:
        return sides;
    case 5:
        add(sides);
        add({{0, 0.5}});
        break;
    case 6:
        add(sides);
        add(sideMiddles);
        break;
    case 7:
        add(sides);
        add(sideMiddles);
        add({{0, 0.25}});
        break;
    case 8:
        add(sides);
        add(sideMiddles);
        add({{0, 0.25}, {0, 0.75}});
        break;
    case 9:
        add(sides);
        add(sideThirds);
        add({{0, 0.5}});
        break;
    default:
        add(sides);
        add(sideThirds);
        // Rows 1/6 and 5/6 lie halfway between the side rows 0 and 1/3, and 2/3 and 1.
        add({{0, 1.0 / 6}, {0, 5.0 / 6}});
        break;
    }
    return spots;
}

void DrawIndex(QPainter& painter, int suit, int face) {
    const QColor colour = SuitColour(suit);
    for (int corner = 0; corner < 2; ++corner) {
        painter.save();
        // The turned canvas maps (x, y) to (71 - x, 96 - y), so the small pip at (7, 20.5)
        // reappears upside down at (64, 75.5).
        if (corner == 1) {
            painter.translate(CardWidth, CardHeight);
            painter.rotate(180);
        }
        DrawFittedText(painter, QString::fromLatin1(rankTexts[face]), QRectF(2.5, 4, 9, 10),
                       colour);
        DrawPip(painter, suit, QPointF(7, 20.5), 8.5);
        painter.restore();
    }
}

void DrawPips(QPainter& painter, int suit, int count) {
    const double left = 22, right = 49, top = 17, bottom = 79;
    // The nine and ten stack four pips a side, so they get slightly smaller ones.
    const double height = count >= 9 ? 11.5 : 13;
    for (const PipSpot& spot : PipLayout(count)) {
        const double x = spot.column < 0 ? left : spot.column > 0 ? right : (left + right) / 2;
        // Row 0.25 of a seven gives 17 + 0.25 * 62 = 32.5.
        const double y = top + spot.row * (bottom - top);
        // Pips below the middle are turned over; row 0.5 itself stays upright.
        DrawPip(painter, suit, QPointF(x, y), height, spot.row > 0.5);
    }
}

void DrawAce(QPainter& painter, int suit) {
    const QPointF centre(CardWidth / 2, CardHeight / 2);
    if (suit == Spades) {
        // The ace of spades carries the deck's ornament: a ringed, larger pip.
        painter.setPen(QPen(QColor(0x9a, 0x7b, 0x2c), 1.2));
        painter.setBrush(QColor(0xf6, 0xef, 0xd8));
        painter.drawEllipse(centre, 22, 26);
        painter.setPen(QPen(QColor(0x9a, 0x7b, 0x2c), 0.6));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(centre, 19.5, 23.5);
        DrawPip(painter, suit, centre, 32);
        // Leaving here keeps the plain pip below from being painted over the ornament.
        return;
    }
    DrawPip(painter, suit, centre, 30);
}

} // namespace

void DrawCardFace(QPainter& painter, int suit, int face) {
    DrawCardBase(painter);
    DrawIndex(painter, suit, face);
    if (face == 0) {
        DrawAce(painter, suit);
    } else if (face <= 9) {
        // Faces 1 to 9 become counts 2 to 10, the range that PipLayout has layouts for.
        DrawPips(painter, suit, face + 1);
    } else {
        DrawCourtFigure(painter, suit, face);
    }
}
