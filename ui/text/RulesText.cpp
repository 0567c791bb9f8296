/*
 * Builds the rules page as rich text from a TRules, so that its gates, limits and penalties are
 * those of the game in play. RulesHtml joins the sections in reading order, and the helpers above
 * it each return one finished piece of HTML. Where the rules have their full shape a section is
 * one translated passage; otherwise it is put together sentence by sentence. BankExamples supplies
 * the sample pots, from a fixed table for the designed rules and worked out from the gates for
 * others.
 */
#include "ui/text/RulesText.h"

#include "engine/GameSyst.h"
#include "ui/text/GameText.h"

#include <QCoreApplication>
#include <QStringList>

#include <array>

namespace {

// The context of this file's texts, as the translation files name it.
struct RulesText {
    Q_DECLARE_TR_FUNCTIONS(RulesText)
};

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

// Indexed by card value, so slot 0 is a filler and Ace stands at 1. The words are only marked here
// and are translated where the table uses them.
const char* const faceWords[] = {"",
                                 QT_TRANSLATE_NOOP("RulesText", "Ace"),
                                 QT_TRANSLATE_NOOP("RulesText", "Two"),
                                 QT_TRANSLATE_NOOP("RulesText", "Three"),
                                 QT_TRANSLATE_NOOP("RulesText", "Four"),
                                 QT_TRANSLATE_NOOP("RulesText", "Five"),
                                 QT_TRANSLATE_NOOP("RulesText", "Six")};

QString ScoringTable() {
    QString rows = QStringLiteral("<table border='1' cellspacing='0' cellpadding='4'>") +
                   RulesText::tr("<tr><th>Value</th><th>Three of a kind</th><th>Four of a kind</th>"
                                 "<th>Five of a kind</th></tr>");
    for (int value = 1; value <= 6; ++value) {
        // The points come from SetPoints and not from the page's own wording. By the stated rule
        // of base times (n - 2), the row for Two reads 20, 40 and 60.
        rows += QStringLiteral("<tr><td>%1</td><td align='right'>%2</td><td align='right'>%3</td>"
                               "<td align='right'>%4</td></tr>")
                    .arg(RulesText::tr(faceWords[value]))
                    .arg(SetPoints(value, 3))
                    .arg(SetPoints(value, 4))
                    .arg(SetPoints(value, 5));
    }
    return rows + QStringLiteral("</table>");
}

// The gates as the status line names them, each with its totals.
QString GateList(const TRules& rules) {
    QString items;
    for (const TGate gate : {TGate::Starting, TGate::Second, TGate::MidWay, TGate::Final}) {
        const TGateBand band = rules.Band(gate);
        // A gate that is switched off is left out here; GatesMissing tells the player about it
        // instead.
        if (!band.On) {
            continue;
        }
        const QString name = GateName(gate);
        if (gate == TGate::Starting) {
            // High is the last total inside the gate, so a High of 49 is worded as "below 50".
            items += RulesText::tr("<li>%1: below %2</li>").arg(name).arg(band.High + 1);
        } else {
            items += RulesText::tr("<li>%1: %2 to %3</li>").arg(name).arg(band.Low).arg(band.High);
        }
    }
    return QStringLiteral("<ul>") + items + QStringLiteral("</ul>");
}

QString ExampleList(const TRules& rules) {
    QString items;
    for (const TBankExample& example : BankExamples(rules)) {
        const std::int32_t total = example.Total + example.Pot;
        QString verdict;
        // Refusal is tested first, because a refused pot has no new total to judge. With 1000 to
        // win, 970 and a pot of 30 reach 1000 and win, while 0 and an accepted 50 are just banked.
        if (!example.Banked) {
            verdict = RulesText::tr("refused");
        } else if (total >= rules.WinningTotal) {
            verdict = RulesText::tr("wins the game");
        } else {
            verdict = RulesText::tr("banked");
        }
        items += RulesText::tr("<li>At %1, a pot of %2 (new total %3): %4.</li>")
                     .arg(example.Total)
                     .arg(example.Pot)
                     .arg(total)
                     .arg(verdict);
    }
    return QStringLiteral("<ul>") + items + QStringLiteral("</ul>");
}

bool AllGatesOn(const TRules& rules) {
    // Covers the three gates that the rules can switch one by one; the Starting gate is not asked
    // about.
    return rules.SecondGate.On && rules.MidWayGate.On && rules.FinalGateOn;
}

// A sentence for each gate the rules switch off.
QString GatesMissing(const TRules& rules) {
    // Stays empty when all three gates are on, and then adds nothing to the page.
    QString missing;
    if (!rules.SecondGate.On) {
        missing += RulesText::tr("<p>This game has no Second gate.</p>");
    }
    if (!rules.MidWayGate.On) {
        missing += RulesText::tr("<p>This game has no Mid-way gate.</p>");
    }
    if (!rules.FinalGateOn) {
        missing += RulesText::tr("<p>This game has no Final gate.</p>");
    }
    return missing;
}

// Which pots the gates let through, as the rules' gates stand.
QString GateRules(const TRules& rules) {
    // Used only by the piecewise text below. The full passage contains the same sentences within
    // its own string, so a change of wording has to be made in both.
    const QString refused =
        RulesText::tr("<p>A refused pot changes nothing: you keep your turn and your pot, and may "
                      "throw again to make it fit.</p>");
    if (AllGatesOn(rules)) {
        // The places are filled in ascending order, as each arg replaces the lowest number left.
        // With an entry score of 50, a cap of 940 and 1000 to win they become 50, 940, 941, 999
        // and 1000: from a gate, a new total of 940 can pass while 941 to 999 cannot.
        return RulesText::tr(
                   "<p>Every other total is <i>free scoring</i>. While you stand in a gate, the "
                   "gates decide which pots you may bank:</p>"
                   "<ul><li>In the Starting gate, the new total must lie outside every gate, so "
                   "at least %1 and not in the Second, Mid-way or Final gate.</li>"
                   "<li>In the Second, Mid-way or Final gate, the new total must lie outside the "
                   "gates, or be exactly %2.</li>"
                   "<li>From any gate, a new total from %3 to %4 is never allowed.</li>"
                   "<li>In free scoring you may bank any pot, even one that lands in a gate.</li>"
                   "<li>A new total of %5 or more is always allowed, and wins.</li></ul>"
                   "<p>A refused pot changes nothing: you keep your turn and your pot, and may "
                   "throw again to make it fit.</p>")
            .arg(rules.EntryScore)
            .arg(rules.Cap())
            .arg(rules.Cap() + 1)
            .arg(rules.WinningTotal - 1)
            .arg(rules.WinningTotal);
    }
    QString items;
    // With the Starting gate alone there is no other gate to land in, so the entry score is the
    // whole condition.
    if (!rules.SecondGate.On && !rules.MidWayGate.On && !rules.FinalGateOn) {
        items += RulesText::tr("<li>In the Starting gate, the new total must be at least %1.</li>")
                     .arg(rules.EntryScore);
    } else {
        items += RulesText::tr("<li>In the Starting gate, the new total must lie outside every "
                               "gate, so at least %1 and in no other gate.</li>")
                     .arg(rules.EntryScore);
        // The exact total that is let through and the forbidden range above it are both told only
        // when the Final gate is on.
        if (rules.FinalGateOn) {
            items += RulesText::tr("<li>In any other gate, the new total must lie outside the "
                                   "gates, or be exactly %1.</li>"
                                   "<li>From any gate, a new total from %2 to %3 is never "
                                   "allowed.</li>")
                         .arg(rules.Cap())
                         .arg(rules.Cap() + 1)
                         .arg(rules.WinningTotal - 1);
        } else {
            items += RulesText::tr(
                "<li>In any other gate, the new total must lie outside the gates.</li>");
        }
        items += RulesText::tr(
            "<li>In free scoring you may bank any pot, even one that lands in a gate.</li>");
    }
    // Added whichever gates are on, since reaching the winning total is accepted in each of the
    // cases above.
    items += RulesText::tr("<li>A new total of %1 or more is always allowed, and wins.</li>")
                 .arg(rules.WinningTotal);
    return RulesText::tr("<p>Every other total is <i>free scoring</i>. While you stand in a "
                         "gate, the gates decide which pots you may bank:</p>") +
           QStringLiteral("<ul>") + items + QStringLiteral("</ul>") + refused;
}

// Minuses, overtaking and the win. The designed text is one passage; rules that switch a penalty
// off, or give the two penalties different points, are told part by part.
QString PenaltiesAndWinning(const TRules& rules) {
    // Indexed by the minus limit, so a limit of 3 gives "third". The list covers 1 to 5; value()
    // returns an empty string beyond it, so a higher limit needs a word added here.
    const QStringList minusWords = {QString(),
                                    RulesText::tr("first"),
                                    RulesText::tr("second"),
                                    RulesText::tr("third"),
                                    RulesText::tr("fourth"),
                                    RulesText::tr("fifth")};
    // The passage has a single place, %3, for the points of both penalties, so it fits only when
    // both apply and cost the same. Its other repeated place, %1, is the entry score, and one arg
    // call fills every occurrence of it.
    if (rules.MinusesCount && rules.OvertakingCosts &&
        rules.MinusPenalty == rules.OvertakePenalty) {
        return RulesText::tr(
                   "<h3>Minuses</h3>"
                   "<p>A throw that scores nothing while your total is %1 or more earns you a "
                   "minus. The %2 minus costs you %3 points and the count starts again from "
                   "zero. Banking points clears your minuses. Below %1 you collect no minuses."
                   "</p>"
                   "<h3>Overtaking</h3>"
                   "<p>When you bank a pot that carries your total from below another player's "
                   "total to above it, that player loses %3 points, provided both of you then "
                   "have %1 or more. Drawing level does not count.</p>"
                   "<h3>Winning</h3>"
                   "<p>The first player to bank a total of %4 or more wins, and the game ends. "
                   "Start a new one with <i>File, New Game</i>.</p>")
            .arg(rules.EntryScore)
            .arg(minusWords.value(rules.MinusLimit))
            .arg(rules.MinusPenalty)
            .arg(rules.WinningTotal);
    }
    QString text = RulesText::tr("<h3>Minuses</h3>");
    if (rules.MinusesCount) {
        text += RulesText::tr("<p>A throw that scores nothing while your total is %1 or more "
                              "earns you a minus. The %2 minus costs you %3 points and the count "
                              "starts again from zero. Banking points clears your minuses. Below "
                              "%1 you collect no minuses.</p>")
                    .arg(rules.EntryScore)
                    .arg(minusWords.value(rules.MinusLimit))
                    .arg(rules.MinusPenalty);
    } else {
        text += RulesText::tr("<p>In this game minuses do not count: a throw that scores "
                              "nothing costs you only your pot.</p>");
    }
    text += RulesText::tr("<h3>Overtaking</h3>");
    if (rules.OvertakingCosts) {
        // The places are ordered differently from the minus text above: here %1 is the penalty and
        // %2 the entry score.
        text += RulesText::tr("<p>When you bank a pot that carries your total from below another "
                              "player's total to above it, that player loses %1 points, provided "
                              "both of you then have %2 or more. Drawing level does not "
                              "count.</p>")
                    .arg(rules.OvertakePenalty)
                    .arg(rules.EntryScore);
    } else {
        text += RulesText::tr("<p>In this game being overtaken costs nothing.</p>");
    }
    return text + RulesText::tr("<h3>Winning</h3>"
                                "<p>The first player to bank a total of %1 or more wins, and the "
                                "game ends. Start a new one with <i>File, New Game</i>.</p>")
                      .arg(rules.WinningTotal);
}
} // namespace

std::vector<TBankExample> BankExamples(const TRules& rules) {
    // The fixed rows carry their outcome as written and are not computed here, so a change to the
    // designed rules calls for a change to the table too. Other rule sets start with two pots from
    // 0: with an entry score of 50 and a step of 5 these are 45 and 50.
    if (rules.IsDesigned()) {
        return {examples.begin(), examples.end()};
    }
    // Under house rules: the pots either side of the entry score and of each gate's end, and
    // of the Final gate's exception, from the start of each gate.
    std::vector<std::pair<std::int32_t, std::int32_t>> tries = {{0, rules.EntryScore - PointStep},
                                                                {0, rules.EntryScore}};
    for (const TGate gate : {TGate::Second, TGate::MidWay}) {
        const TGateBand band = rules.Band(gate);
        if (band.On) {
            // High + 1 is the first total past the gate. For a gate from 250 to 299 and a step of
            // 5, the first pot is 300 - 250 - 5 = 45 and ends at 295, still inside; the second is
            // 50 and ends at 300, just outside.
            tries.emplace_back(band.Low, band.High + 1 - band.Low - PointStep);
            tries.emplace_back(band.Low, band.High + 1 - band.Low);
        }
    }
    if (rules.FinalGateOn) {
        const std::int32_t low = rules.FinalGateLow;
        // Three pots from the gate's start: exactly onto the exception, one step past it, and onto
        // the win. With a start of 900, an exception of 940, a step of 5 and 1000 to win they are
        // 40, 45 and 100.
        tries.emplace_back(low, rules.FinalGateException - low);
        tries.emplace_back(low, rules.FinalGateException - low + PointStep);
        tries.emplace_back(low, rules.WinningTotal - low);
    }
    std::vector<TBankExample> made;
    for (const auto& [total, pot] : tries) {
        // A difference can come out as 0, for instance when the entry score is a single step or
        // the exception equals the gate's start; such a row would show no pot at all.
        if (pot > 0) {
            // The outcome is asked of BankVerdict and not assumed from the gate's edges, as a
            // total just past one gate may still lie in another.
            made.push_back({total, pot, BankAccepted(BankVerdict(rules, total, pot))});
        }
    }
    return made;
}

QString RulesHtml(const TRules& rules) {
    // The parts are joined with nothing between them, so each must bring its own complete tags,
    // and the order of insertion is the order on the page.
    QStringList parts;
    // The winning total is the only number filled in here. The bases of the sets are part of the
    // sentence, while the table that follows asks SetPoints, so new card values would have to be
    // changed in both.
    parts
        << RulesText::tr(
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
               .arg(rules.WinningTotal);
    parts << ScoringTable();
    // The first example is a set of four Aces, 100 times 2, plus a single Five: 200 + 5 = 205. In
    // the second no value appears three times, so only the Five and the Ace count: 5 + 10 = 15.
    // The closing heading belongs to the parts added next.
    parts << RulesText::tr(
        "<p>For example Ace, Ace, Ace, Ace, Five scores 205, and Three, Three, Five, Ace, Six "
        "scores 15.</p>"
        "<h3>The pot</h3>"
        "<p>The points of your turn collect in a pot, shown beside <i>Score to Add</i>. After a "
        "scoring throw you choose: press <b>Add Points</b> to bank the whole pot into your "
        "total, which ends your turn, or throw again and risk it. A throw that scores nothing "
        "loses the pot and ends your turn.</p>"
        "<h3>The gates</h3>");
    parts << (AllGatesOn(rules) ? RulesText::tr("<p>Four bands of totals are gates. The status "
                                                "line under the cards names the band you "
                                                "are in:</p>")
                                : RulesText::tr("<p>Some bands of totals are gates. The status "
                                                "line under the cards names the band you are "
                                                "in:</p>"));
    // These four parts build on one another: which gates exist, which are absent, what they let
    // through, and then sample pots that apply those rules.
    parts << GateList(rules);
    parts << GatesMissing(rules);
    parts << GateRules(rules);
    parts << ExampleList(rules);
    parts << PenaltiesAndWinning(rules);
    return parts.join(QString());
}
