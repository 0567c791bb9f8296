/*
 * Holds the English source texts of the menu entry and the store page in a table fixed at compile
 * time, and hands it out as a read-only view. QT_TRANSLATE_NOOP marks each text for the
 * translation tools but leaves it in English, so the reader of the table has to look up the
 * translation. The context written in each entry must stay equal to StoreTextContext, or that
 * lookup finds nothing.
 */
#include "ui/text/StoreText.h"

#include <QtGlobal>

#include <array>

namespace {

// In the order a reader meets them on the store page. The release notes name their version in
// the key ("release-0.1.0"), one text a version, newest first.
constexpr std::array<TStoreText, 11> Texts = {{
    {"generic-name", QT_TRANSLATE_NOOP("StoreText", "Card Game")},
    {"summary",
     QT_TRANSLATE_NOOP("StoreText",
                       "Score-keeping card game for two to four players at one computer")},
    {"keywords", QT_TRANSLATE_NOOP("StoreText", "cards;score;gates;pass and play;")},
    {"description-1",
     QT_TRANSLATE_NOOP("StoreText",
                       "Jorvalen is a card game of luck and nerve for two to four players who "
                       "share one computer and take turns. Five cards valued Ace to Six are "
                       "thrown; sets of three or more and single Aces and Fives score into a pot "
                       "that the player banks or risks on another throw.")},
    {"description-2",
     QT_TRANSLATE_NOOP("StoreText",
                       "Four score bands, the gates, restrict banking, a throw that scores "
                       "nothing costs the pot and a minus, and the first player to reach 1000 "
                       "wins. Any seat can be played by the computer at one of three strengths.")},
    {"feature-1",
     QT_TRANSLATE_NOOP("StoreText", "Easy, Good and Expert computer players; the Expert plays "
                                    "from a solved table of the two-player game")},
    {"feature-2",
     QT_TRANSLATE_NOOP("StoreText", "A hint with the odds of the next throw and the advice of "
                                    "the Expert")},
    {"feature-3",
     QT_TRANSLATE_NOOP("StoreText", "Statistics of the game with a chart, and records across "
                                    "games")},
    {"feature-4",
     QT_TRANSLATE_NOOP("StoreText", "Games saved to files that open with a double-click, and the "
                                    "last game kept on closing")},
    {"feature-5", QT_TRANSLATE_NOOP("StoreText", "In English, German, French and Spanish")},
    {"release-0.1.0",
     QT_TRANSLATE_NOOP("StoreText",
                       "The first release: the game for two to four players at one computer, "
                       "with Easy, Good and Expert computer players, hints with the odds of the "
                       "next throw, statistics and records, game files that open with a "
                       "double-click, and windows in English, German, French and Spanish.")},
}};

} // namespace

// The array's size is written out, so a new text means raising it too: one entry too many does not
// compile, while a size too large leaves a last entry with null Key and Source.
std::span<const TStoreText> StoreTexts() {
    // The span points into the constant array, which lives as long as the program, so callers may
    // keep it without copying.
    return Texts;
}
