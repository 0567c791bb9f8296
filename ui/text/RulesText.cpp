#include "ui/text/RulesText.h"

#include "engine/GameSyst.h"
#include "ui/text/GameText.h"

#include <QStringList>

#include <array>

namespace {

// Each row is quoted in the text; a test replays it through SubmitScore.
constexpr std::array<TBankExample, 12> examples = {{
    {0, 45, false},
    {0, 50, true},
    {30, 20, true},
    {0, 250, false},
    {0, 940, false},
    {250, 49, false},
    {250, 50, true},
    {650, 290, true},
    {900, 40, true},
    {900, 60, false},
    {850, 120, true},
    {970, 30, true},
}};

const char* const faceWords[] = {"", "Ace", "Two", "Three", "Four", "Five", "Six"};

QString ScoringTable() {
    QString rows =
        QStringLiteral("<table border='1' cellspacing='0' cellpadding='4'>"
                       "<tr><th>Value</th><th>Three of a kind</th><th>Four of a kind</th>"
                       "<th>Five of a kind</th></tr>");
    for (int value = 1; value <= 6; ++value) {
        rows += QStringLiteral("<tr><td>%1</td><td align='right'>%2</td><td align='right'>%3</td>"
                               "<td align='right'>%4</td></tr>")
                    .arg(QString::fromLatin1(faceWords[value]))
                    .arg(SetPoints(value, 3))
                    .arg(SetPoints(value, 4))
                    .arg(SetPoints(value, 5));
    }
    return rows + QStringLiteral("</table>");
}

// The gates as the status line names them, each with its totals.
QString GateList() {
    QString items;
    for (const TGateBand& band : GateBands) {
        const QString name = GateName(band.High);
        if (band.Low == GateBands.front().Low) {
            items += QStringLiteral("<li>%1: below %2</li>").arg(name).arg(band.High + 1);
        } else {
            items += QStringLiteral("<li>%1: %2 to %3</li>").arg(name).arg(band.Low).arg(band.High);
        }
    }
    return QStringLiteral("<ul>") + items + QStringLiteral("</ul>");
}

QString ExampleList() {
    QString items;
    for (const TBankExample& example : examples) {
        const std::int32_t total = example.Total + example.Pot;
        QString verdict;
        if (!example.Banked) {
            verdict = QStringLiteral("refused");
        } else if (total >= WinningTotal) {
            verdict = QStringLiteral("wins the game");
        } else {
            verdict = QStringLiteral("banked");
        }
        items += QStringLiteral("<li>At %1, a pot of %2 (new total %3): %4.</li>")
                     .arg(example.Total)
                     .arg(example.Pot)
                     .arg(total)
                     .arg(verdict);
    }
    return QStringLiteral("<ul>") + items + QStringLiteral("</ul>");
}

} // namespace

std::span<const TBankExample> BankExamples() {
    return examples;
}

QString RulesHtml() {
    QStringList parts;
    parts
        << QStringLiteral(
               "<h2>Jorvalen: the rules</h2>"
               "<p>Two to four players share one computer and take turns. The first player whose "
               "total "
               "reaches %1 points wins.</p>"
               "<h3>The throw</h3>"
               "<p>On your turn press <b>Throw Cards</b>. Five cards are dealt, each showing a "
               "value "
               "from Ace (1) to Six. Cards that score are marked <i>Scored</i> and stay on the "
               "table "
               "for the rest of your turn: the next throw deals only the cards that have not "
               "scored. "
               "When all five cards have scored, the next throw deals all five afresh, and they "
               "can "
               "score again.</p>"
               "<h3>Scoring</h3>"
               "<p>A throw scores only the cards it has just dealt; cards that scored earlier in "
               "the "
               "turn never join a new set.</p>"
               "<ul><li><b>Sets:</b> three, four or five cards of one value. A set of n cards is "
               "worth "
               "the value's base times (n&nbsp;&minus;&nbsp;2); the bases are Ace 100, Two 20, "
               "Three 30, Four 40, Five 50 and Six 60.</li>"
               "<li><b>Singles:</b> each Ace outside a set is worth 10 and each Five outside a set "
               "is worth 5. An Ace or a Five that belongs to a set counts only as part of the set."
               "</li></ul>")
               .arg(WinningTotal);
    parts << ScoringTable();
    parts << QStringLiteral(
        "<p>For example Ace, Ace, Ace, Ace, Five scores 205, and Three, Three, Five, Ace, Six "
        "scores 15.</p>"
        "<h3>The pot</h3>"
        "<p>The points of your turn collect in a pot, shown beside <i>Score to Add</i>. After a "
        "scoring throw you choose: press <b>Add Points</b> to bank the whole pot into your "
        "total, which ends your turn, or throw again and risk it. A throw that scores nothing "
        "loses the pot and ends your turn.</p>"
        "<h3>The gates</h3>"
        "<p>Four bands of totals are gates. The status line under the cards names the band you "
        "are in:</p>");
    parts << GateList();
    parts << QStringLiteral(
                 "<p>Every other total is <i>free scoring</i>. While you stand in a gate, the "
                 "gates decide which pots you may bank:</p>"
                 "<ul><li>In the Starting gate, the new total must lie outside every gate, so at "
                 "least %1 and not in the Second, Mid-way or Final gate.</li>"
                 "<li>In the Second, Mid-way or Final gate, the new total must lie outside the "
                 "gates, or be exactly %2.</li>"
                 "<li>From any gate, a new total from %3 to %4 is never allowed.</li>"
                 "<li>In free scoring you may bank any pot, even one that lands in a gate.</li>"
                 "<li>A new total of %5 or more is always allowed, and wins.</li></ul>"
                 "<p>A refused pot changes nothing: you keep your turn and your pot, and may "
                 "throw again to make it fit.</p>")
                 .arg(StartingGateEnd)
                 .arg(FinalGateCap)
                 .arg(FinalGateCap + 1)
                 .arg(WinningTotal - 1)
                 .arg(WinningTotal);
    parts << ExampleList();
    const QStringList minusWords = {QString(), QStringLiteral("first"), QStringLiteral("second"),
                                    QStringLiteral("third"), QStringLiteral("fourth")};
    parts << QStringLiteral(
                 "<h3>Minuses</h3>"
                 "<p>A throw that scores nothing while your total is %1 or more earns you a "
                 "minus. The %2 minus costs you %3 points and the count starts again from zero. "
                 "Banking points clears your minuses. Below %1 you collect no minuses.</p>"
                 "<h3>Overtaking</h3>"
                 "<p>When you bank a pot that carries your total from below another player's "
                 "total to above it, that player loses %3 points, provided both of you then have "
                 "%1 or more. Drawing level does not count.</p>"
                 "<h3>Winning</h3>"
                 "<p>The first player to bank a total of %4 or more wins, and the game ends. "
                 "Start a new one with <i>File, New Game</i>.</p>")
                 .arg(StartingGateEnd)
                 .arg(minusWords.value(MinusLimit))
                 .arg(PenaltyPoints)
                 .arg(WinningTotal);
    return parts.join(QString());
}
