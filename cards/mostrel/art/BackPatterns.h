// The eighteen card back patterns, each filling the given area of the card (already clipped).
#pragma once

#include <QRectF>

class QPainter;

void DrawMech(QPainter& p, const QRectF& area);
void DrawBiohazard(QPainter& p, const QRectF& area);
void DrawFirestorm(QPainter& p, const QRectF& area);
void DrawPearl(QPainter& p, const QRectF& area);
void DrawIceberg(QPainter& p, const QRectF& area);
void DrawInferno(QPainter& p, const QRectF& area);
void DrawDigitalBubble(QPainter& p, const QRectF& area);
void DrawDiablo(QPainter& p, const QRectF& area);
void DrawDaVinci(QPainter& p, const QRectF& area);
void DrawGreenPhasis(QPainter& p, const QRectF& area);
void DrawInternet(QPainter& p, const QRectF& area);
void DrawDigitalKingdom(QPainter& p, const QRectF& area);
void DrawHyperlight(QPainter& p, const QRectF& area);
void DrawWaterland(QPainter& p, const QRectF& area);
void DrawEvilEye(QPainter& p, const QRectF& area);
void DrawBionicExplosion(QPainter& p, const QRectF& area);
void DrawTunnelOfDeath(QPainter& p, const QRectF& area);
void DrawBlackHole(QPainter& p, const QRectF& area);

/// A repeatable pseudo-random value in [0, 1) for scattering stars, bubbles and sparks, the same
/// on every build so that the pictures never change by chance.
inline double Scatter(unsigned index, unsigned salt) {
    unsigned value = index * 2654435761u ^ (salt + 0x9e3779b9u) * 40503u;
    value ^= value >> 15;
    value *= 2246822519u;
    value ^= value >> 13;
    return (value % 10000u) / 10000.0;
}
