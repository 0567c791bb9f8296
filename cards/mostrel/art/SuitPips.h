// The four suit symbols as vector paths, so no font has to supply them.
#pragma once

#include <QColor>
#include <QPainterPath>
#include <QPointF>

class QPainter;

/// Suit indices as the card numbering uses them.
enum Suit { Clubs = 0, Diamonds = 1, Hearts = 2, Spades = 3 };

/// The outline of a suit symbol centred on (0, 0), one unit high.
QPainterPath SuitPath(int suit);

/// Red for hearts and diamonds, black for clubs and spades.
QColor SuitColour(int suit);

/// Fills a suit symbol of the given height around centre, turned over when upsideDown.
void DrawPip(QPainter& painter, int suit, QPointF centre, double height, bool upsideDown = false);
