// Drawing of every card picture on a 71 x 96 canvas; the painter's scale gives the 2x versions.
#pragma once

#include <QColor>
#include <QImage>
#include <QPainterPath>
#include <QRectF>
#include <QString>

class QPainter;

constexpr double CardWidth = 71;
constexpr double CardHeight = 96;

/// Picture `number` (0 blank, 1..52 cards, 53..70 backs) rendered at the given scale.
QImage RenderPicture(int number, int scale);

/// The rounded outline of a card.
QPainterPath CardOutline();

/// White card with a thin edge; the base of the blank face and every card front.
void DrawCardBase(QPainter& painter);

/// The front of the card with suit 0..3 and face 0..12.
void DrawCardFace(QPainter& painter, int suit, int face);

/// The framed picture of a Jack, Queen or King (face 10..12).
void DrawCourtFigure(QPainter& painter, int suit, int face);

/// Card back design 0..17 in the chooser's reading order.
void DrawCardBack(QPainter& painter, int back);

/// Fills text (as outlines, so the size does not depend on font hinting) to fit the box.
void DrawFittedText(QPainter& painter, const QString& text, const QRectF& box, const QColor& colour,
                    bool serif = false);
