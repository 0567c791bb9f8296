/*
 * Shortens a text to a number of characters as a reader sees them, and puts a number into a
 * format.
 */
#include "PlayerText.h"

#include <QTextBoundaryFinder>

QString CutToChars(const QString& text, int count) {
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
    int taken = 0;
    while (taken < count && graphemes.toNextBoundary() != -1) {
        ++taken;
    }
    if (taken < count) {
        return text;
    }
    // Always a grapheme boundary, so an accent stays with its letter.
    return text.left(graphemes.position());
}

QString FillNumber(const QString& format, int number) {
    QString filled = format;
    return filled.replace(QStringLiteral("%d"), QString::number(number));
}
