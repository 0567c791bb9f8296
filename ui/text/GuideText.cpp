/*
 * Builds the player's guide as one HTML text for the given rules and supplies the few words of the
 * window around it. PlayersGuideHtml translates the guide section by section and joins the
 * results; the three short functions below it each translate a single label. The rules affect only
 * the first section, which states the winning total. The menu names and keys are plain words in
 * the text, tied to no action, so a changed shortcut has to be changed here by hand, often in two
 * places: Ctrl+L stands in the section on the computer and in the table of keys.
 */
#include "ui/text/GuideText.h"

#include "engine/Rules.h"

#include <QCoreApplication>

namespace {

// The context of this file's texts, as the translation files name it.
struct GuideText {
    // The tr() calls below look their texts up under this struct's name, so renaming it would lose
    // the translations. tr() takes its source text as UTF-8, and the ellipsis in "Custom…" is
    // outside ASCII, so this file has to stay saved as UTF-8.
    Q_DECLARE_TR_FUNCTIONS(GuideText)
};

} // namespace

// Adjacent literals form a single message up to the closing bracket of each tr(), so changing one
// word changes the lookup key of the whole section, which then shows in English until it is
// translated again. The arg() call belongs to the first section alone, as it binds before the
// plus: a WinningTotal of 1000 gives "The first player to reach 1000 points wins", while a %1 in a
// later section would be shown as it stands unless that section gets its own arg(). The sections
// are joined with nothing between them, so each must close the tags it opens.
QString PlayersGuideHtml(const TRules& rules) {
    // A section a message, so that a translator works on one subject at a time; the keys are
    // part of the words, as a language's keyboard names them.
    return GuideText::tr("<h2>Player's Guide</h2>"
                         "<p>Jorvalen is a card game for two to four players who share one "
                         "computer and take turns. The first player to reach %1 points wins.</p>"
                         "<p>How to throw, score and bank, and what the gates, minuses and "
                         "overtaking do, is told in <i>Help, Rules of the game...</i> (F1). "
                         "This guide shows how to use the program.</p>")
               .arg(rules.WinningTotal) +
           GuideText::tr(
               "<h3>Starting a game</h3>"
               "<p><i>File, New Game</i> (Ctrl+N) opens the new-game dialog:</p>"
               "<ul><li><b>Number of Players</b>: two, three or four.</li>"
               "<li>Each seat's <b>name</b>, and who plays it (<b>Played by</b>): a person, or "
               "the computer as Easy, Good or Expert.</li>"
               "<li><b>Rules</b>: the game as designed, a ready-made variant such as a quick "
               "game, or your own rules (<i>Custom…</i>), checked as you type.</li></ul>"
               "<p>Enter starts the game and Escape cancels. The dialog remembers the players, "
               "seats and rules of your last game.</p>") +
           GuideText::tr(
               "<h3>Your turn</h3>"
               "<ul><li><b>Throw Cards</b> (Ctrl+T) throws the cards that have not scored yet, or "
               "all five again once every card has scored; what they score goes into the "
               "pot.</li>"
               "<li><b>Add Points</b> (Ctrl+P) banks the pot onto your total and passes the turn, "
               "if the gates let the pot in.</li></ul>"
               "<p>A throw that scores nothing loses the pot. A box tells you of each zero "
               "throw, minus and overtaking and whose turn is next; Enter or Escape closes "
               "it.</p>") +
           GuideText::tr(
               "<h3>Saving and resuming</h3>"
               "<ul><li><i>File, Save...</i> (Ctrl+S) saves the game in progress to a game "
               "file.</li>"
               "<li><i>File, Load...</i> (Ctrl+O) takes a saved game up again exactly where it "
               "stood. A damaged file is refused with what is wrong and on which line, and the "
               "game on screen stays as it was.</li>"
               "<li>Close the window in the middle of a game and it is kept: <i>File, Resume Last "
               "Game</i> takes it up again, once.</li></ul>"
               "<p>A game file also opens with a double-click in your file manager.</p>") +
           GuideText::tr(
               "<h3>Playing against the computer</h3>"
               "<p>Any seat can be played by the computer, at one of three strengths:</p>"
               "<ul><li><b>Easy</b> banks once its pot reaches a mark it picks afresh each "
               "turn.</li>"
               "<li><b>Good</b> weighs what throwing and banking can be expected to add in this "
               "turn.</li>"
               "<li><b>Expert</b> plays a two-player game as well as it can be played.</li></ul>"
               "<p><i>Options, Computer Speed</i> sets its pace: Slow, Normal, Fast or Instant. "
               "The computer's boxes close by themselves; the box that hands the turn to you "
               "waits for you. In a game with a computer seat, <i>Help, Move Log...</i> (Ctrl+L) "
               "lists every move, turn by turn, with each player's total.</p>") +
           GuideText::tr(
               "<h3>Hint and odds line</h3>"
               "<p><i>Help, Hint</i> (Ctrl+H) tells you, on your turn:</p>"
               "<ul><li>the chance that your next throw scores nothing and loses the pot;</li>"
               "<li>the points the next throw brings on average;</li>"
               "<li>whether <b>Add Points</b> would be accepted now, and if not, which gate "
               "refuses the pot and which pots it would take;</li>"
               "<li>the better choice, throw or bank, with what each is worth. In a two-player "
               "game this is the Expert's own choice, with your chance to win either "
               "way.</li></ul>"
               "<p><i>Options, Odds Line</i> keeps a short line of these odds under the score "
               "area, for every player's turn.</p>") +
           GuideText::tr(
               "<h3>Statistics</h3>"
               "<p><i>Help, Statistics...</i> (F9) opens a window that follows the game while "
               "you play:</p>"
               "<ul><li>a chart of each player's total over the game, with the gates shaded "
               "behind it;</li>"
               "<li>for each player: turns, throws, zero throws, minuses, losses by minuses and "
               "by being overtaken, the best turn and the mean points banked per turn;</li>"
               "<li>the records across games: games played and won by each name, the fewest "
               "turns to win, the best turn and the longest game. <b>Clear Records</b> asks "
               "before it clears them.</li></ul>") +
           GuideText::tr(
               "<h3>Reviewing a game</h3>"
               "<p>In a two-player game, <b>Review</b> in the Statistics window weighs every "
               "choice to throw or bank against the Expert's:</p>"
               "<ul><li>a chart of each player's chance to win over the game;</li>"
               "<li>how much chance to win each player gave up, in all and per choice;</li>"
               "<li>each player's costliest choices. Pick one, and the chart marks where in the "
               "game it was made.</li></ul>"
               "<p>After a two-player game against the computer, <b>Review the Game</b> in the "
               "final box opens it at once.</p>") +
           GuideText::tr(
               "<h3>Options and language</h3>"
               "<ul><li><i>Options, Environment...</i> (Ctrl+E): sound effects, card animations, "
               "the card back, your own card pictures and the window's backgrounds.</li>"
               "<li><i>Options, Computer Speed</i>: the pace of the computer's moves.</li>"
               "<li><i>Options, Odds Line</i>: the line of odds under the score area.</li>"
               "<li><i>Options, Language</i>: English, German, French or Spanish, or the "
               "system's language, from the next start.</li></ul>") +
           GuideText::tr("<h3>Keys</h3>"
                         "<table cellspacing=\"4\">"
                         "<tr><td>Ctrl+N</td><td>New game</td></tr>"
                         "<tr><td>Ctrl+S</td><td>Save the game</td></tr>"
                         "<tr><td>Ctrl+O</td><td>Load a game</td></tr>"
                         "<tr><td>Ctrl+T</td><td>Throw Cards</td></tr>"
                         "<tr><td>Ctrl+P</td><td>Add Points</td></tr>"
                         "<tr><td>Ctrl+H</td><td>Hint</td></tr>"
                         "<tr><td>Ctrl+E</td><td>Options</td></tr>"
                         "<tr><td>F1</td><td>Rules of the game</td></tr>"
                         "<tr><td>F9</td><td>Statistics</td></tr>"
                         "<tr><td>Ctrl+L</td><td>Move Log</td></tr>"
                         "<tr><td>Ctrl+Q</td><td>Exit</td></tr>"
                         "</table>"
                         "<p>Every menu item shows its key. Boxes close with Enter or Escape. "
                         "A screen reader (Orca) hears every part of the windows by name, and "
                         "every move as it happens.</p>");
}

// Plain text, unlike the guide itself. The same words head the first section of the guide, but
// there they are part of a longer message, so the two are translated apart and a change to one has
// to be made in the other as well.
QString PlayersGuideTitle() {
    return GuideText::tr("Player's Guide");
}

QString GuideFindLabel() {
    // The ampersand makes the F a shortcut key where a widget supports one, and it is part of the
    // lookup key. A translation puts it before a letter of its own word, which should not clash
    // with other shortcuts in the same window.
    return GuideText::tr("&Find:");
}

QString GuideNotFoundText() {
    // A whole sentence without a placeholder: it does not repeat the words searched for, so it can
    // be shown as it is, with no arg() call.
    return GuideText::tr("Not found.");
}
