#include "Graphemes.h"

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
    return text.left(graphemes.position());
}
