/*
 * Shortens text only at grapheme boundaries, by count alone or by count and UTF-8 size; KeptName
 * blanks control characters before cutting.
 */
#include "savegame/Graphemes.h"

#include "engine/GameSyst.h"

#include <QTextBoundaryFinder>

QString CutToChars(const QString& text, int count) {
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
    int taken = 0;
    while (taken < count && graphemes.toNextBoundary() != -1) {
        ++taken;
    }
    // The text ran out first, so there is no boundary to cut at.
    if (taken < count) {
        return text;
    }
    return text.left(graphemes.position());
}

QString CutToName(const QString& text) {
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
    qsizetype end = 0;
    for (int taken = 0; taken < NameCapacity; ++taken) {
        const qsizetype next = graphemes.toNextBoundary();
        // Measures the whole prefix, and a character that would overflow the bytes is dropped
        // whole.
        if (next == -1 || text.first(next).toUtf8().size() > NameByteCapacity) {
            break;
        }
        end = next;
    }
    return text.first(end);
}

QString KeptName(const QString& text) {
    QString blanked = text;
    for (QChar& c : blanked) {
        const char16_t code = c.unicode();
        if (code < 0x20 || (code >= 0x7F && code <= 0x9F)) {
            c = u' ';
        }
    }
    return CutToName(blanked);
}
