/*
 * Renders a picture number into a transparent image, drawing in card units while the painter's
 * scale supplies the pixels. RenderPicture draws the blank face itself and passes other numbers on
 * as suit and face or as a back index counted from 0. Numbers are not checked here.
 */
#include "cards/mostrel/art/CardArt.h"

#include <QFont>
#include <QPainter>

#include <algorithm>

QPainterPath CardOutline() {
    QPainterPath path;
    path.addRoundedRect(QRectF(0.5, 0.5, CardWidth - 1, CardHeight - 1), 5, 5);
    return path;
}

void DrawCardBase(QPainter& painter) {
    painter.setPen(QPen(QColor(0x55, 0x55, 0x5a), 1));
    painter.setBrush(Qt::white);
    painter.drawPath(CardOutline());
}

void DrawFittedText(QPainter& painter, const QString& text, const QRectF& box, const QColor& colour,
                    bool serif) {
    QFont font(serif ? QStringLiteral("DejaVu Serif") : QStringLiteral("DejaVu Sans"), 40);
    font.setBold(true);
    QPainterPath path;
    path.addText(0, 0, font, text);
    const QRectF bounds = path.boundingRect();
    // Keep the height and narrow wide texts such as "10" instead of shrinking them.
    const double scaleY = box.height() / bounds.height();
    // For text bounds of 60 x 40 in a box of 12 x 16, scaleY is 0.4 and scaleX only 0.2.
    const double scaleX = std::min(scaleY, box.width() / bounds.width());
    painter.save();
    painter.translate(box.center());
    painter.scale(scaleX, scaleY);
    // The last transform acts first: the text's middle moves to the origin, is scaled there and
    // lands on the box centre.
    painter.translate(-bounds.center());
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawPath(path);
    painter.restore();
}

QImage RenderPicture(int number, int scale) {
    QImage image(int(CardWidth) * scale, int(CardHeight) * scale,
                 QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.scale(scale, scale);
    if (number == 0) {
        DrawCardBase(painter);
        painter.setPen(QPen(QColor(0xd8, 0xdc, 0xe0), 1, Qt::DashLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(QRectF(6.5, 6.5, CardWidth - 13, CardHeight - 13), 3, 3);
    } else if (number <= 52) {
        // Number 27 gives 26 / 13 = 2 and 26 % 13 = 0, the Ace of Hearts.
        DrawCardFace(painter, (number - 1) / 13, (number - 1) % 13);
    } else {
        DrawCardBack(painter, number - 53);
    }
    painter.end();
    return image;
}
