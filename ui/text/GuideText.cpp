#include "ui/text/GuideText.h"

#include <QCoreApplication>

namespace {

// The context of this file's texts, as the translation files name it.
struct GuideText {
    Q_DECLARE_TR_FUNCTIONS(GuideText)
};

} // namespace

QString PlayersGuideHtml() {
    // A section a message, so that a translator works on one subject at a time.
    return GuideText::tr(
               "<h2>Jorvalen: the player's guide</h2><p>Two to four players share one computer "
               "and take turns. The rules of the game are in <i>Help, Rules of the game</i> "
               "(F1); this guide tells what the program does around them.</p>") +
           GuideText::tr(
               "<h3>A new game</h3><p><i>File, New Game</i> (Ctrl+N) asks how many players "
               "there are, their names and who plays each seat: a person, or the computer at one "
               "of three strengths, Easy, Good or Expert. The Expert plays a two-player game as "
               "well as it can be played. <i>Options, Computer Speed</i> sets the computer's "
               "pace.</p>") +
           GuideText::tr(
               "<h3>Playing</h3><p><b>Throw Cards</b> (Ctrl+T) deals the cards; <b>Add "
               "Points</b> (Ctrl+P) banks the pot and ends your turn. A box tells each zero "
               "throw, each minus and whose turn it is; Enter or Escape closes it.</p>") +
           GuideText::tr(
               "<h3>Hint and odds</h3><p><i>Help, Hint</i> (Ctrl+H) gives the exact chance that "
               "your next throw scores nothing, the points it brings on average, the pots the "
               "gates accept, and the better choice with what each is worth. <i>Options, Odds "
               "Line</i> keeps a short line of those odds under the score area.</p>") +
           GuideText::tr(
               "<h3>Keeping games</h3><p><i>File, Save...</i> (Ctrl+S) writes the game to a "
               "game file and <i>File, Load...</i> (Ctrl+O) takes it up again exactly where it "
               "stood. Closing the window during a game keeps it for <i>File, Resume Last "
               "Game</i>. A game file also opens from the file manager.</p>") +
           GuideText::tr(
               "<h3>Statistics and review</h3><p><i>Help, Statistics...</i> (F9) charts the "
               "game and counts each player's turns, throws, zero throws, minuses and losses, "
               "with the records across games. In a two-player game its <b>Review</b> charts "
               "each player's chance to win and lists the choices that gave most of it up "
               "against the Expert.</p>") +
           GuideText::tr(
               "<h3>The move log</h3><p>In a game with a computer seat, <i>Help, Move Log...</i> "
               "(Ctrl+L) tells every move, turn by turn, with each player's total.</p>") +
           GuideText::tr(
               "<h3>Options and language</h3><p><i>Options, Environment...</i> (Ctrl+E) "
               "chooses the sounds, the card animations, the card backs and the pictures and "
               "colours of the window. <i>Options, Language</i> chooses the language of the "
               "next start.</p>") +
           GuideText::tr(
               "<h3>Keyboard and screen readers</h3><p>Every command has its key, shown in the "
               "menus. A screen reader (Orca) hears every part of the windows by name, and every "
               "move as it happens.</p>");
}

QString PlayersGuideTitle() {
    return GuideText::tr("Player's Guide");
}

QString GuideFindLabel() {
    return GuideText::tr("&Find:");
}

QString GuideNotFoundText() {
    return GuideText::tr("Not found.");
}
