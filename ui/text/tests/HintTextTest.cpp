// What the hint box and the line of odds say the gates accept, read back from their words and
// held against SubmitScore for every total a game can hold and every pot up to 1000.
#include "ui/text/HintText.h"
#include "ui/text/GameText.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

namespace {

// Totals and pots are walked in fives, and the table of answers is indexed by value / Step. Any
// total or pot handed to Accepted must be a multiple of it, or the division would round down to a
// neighbouring cell.
constexpr std::int32_t Step = 5;
constexpr std::int32_t MostPot = 1000;

// What SubmitScore does with a pot banked from a total, in a game where the total was reached.
bool SubmitAccepts(std::int32_t total, std::int32_t pot) {
    // A new game for every question, because SubmitScore works on the game it is given and one
    // answer must not affect the next.
    TGameState game;
    TPlayerNames names;
    NewGame(game, 2, names);
    // The total is reached by adding it in one go to player 1; a new game already stands at 0.
    if (total != 0) {
        AddScore(game, 1, total);
    }
    const auto result = static_cast<TSubmitResult>(SubmitScore(game, pot, 1));
    // Checks BankVerdict against SubmitScore on the way, since the hints are built from the
    // former. EXPECT is used because ASSERT cannot stand in a function that returns a value.
    EXPECT_EQ(result, BankVerdict(TRules::Designed(), total, pot)) << total << " + " << pot;
    return BankAccepted(result);
}

// Every answer of SubmitScore, by total and pot, each a multiple of Step.
const std::vector<std::vector<bool>>& Accepts() {
    // Built at the first call and then kept, as every cell needs a game of its own and the tests
    // look cells up many times.
    static const std::vector<std::vector<bool>> table = [] {
        std::vector<std::vector<bool>> rows;
        for (std::int32_t total = 0; total < TRules::Designed().WinningTotal; total += Step) {
            std::vector<bool>& row = rows.emplace_back();
            for (std::int32_t pot = 0; pot <= MostPot; pot += Step) {
                // A pot of 0 is entered as refused without asking SubmitScore. Its column has to
                // exist so that pot / Step finds the right cell: a pot of 50 is column 10.
                row.push_back(pot > 0 && SubmitAccepts(total, pot));
            }
        }
        return rows;
    }();
    return table;
}

bool Accepted(std::int32_t total, std::int32_t pot) {
    return Accepts()[static_cast<std::size_t>(total / Step)][static_cast<std::size_t>(pot / Step)];
}

using TPotSet = std::function<bool(std::int32_t pot)>;

// The pots a list names: in words ("exactly 40", "50 to 245", "100 and more to win") or short
// ("40", "50-245", "100+"), joined by ", " and a last "or". None when an item cannot be read.
std::optional<TPotSet> ReadPots(QString list) {
    // The longer form must go first. Replacing " or " first would turn "290, or 350" into "290,,
    // 350", and "290," is not a number.
    list.replace(QStringLiteral(", or "), QStringLiteral(", "));
    list.replace(QStringLiteral(" or "), QStringLiteral(", "));
    struct TRun {
        int First;
        int Last; // -1: no end
    };
    std::vector<TRun> runs;
    for (QString item : list.split(QStringLiteral(", "))) {
        // Dropped before the forms are told apart: "100 and more to win" would not end in " and
        // more", and its " to " would make it pass for a range.
        item.remove(QStringLiteral(" to win"));
        bool ok = false;
        // Only a range has a second number to read, so this starts out true for the other forms.
        bool last = true;
        if (item.startsWith(QStringLiteral("exactly "))) {
            const int pot = item.mid(8).toInt(&ok);
            runs.push_back({pot, pot});
        } else if (item.endsWith(QStringLiteral(" and more")) || item.endsWith(u'+')) {
            // Covers both spellings: "100 and more" is cut at the first space, and "1000+" loses
            // its plus sign.
            runs.push_back({item.section(u' ', 0, 0).remove(u'+').toInt(&ok), -1});
        } else if (item.contains(QStringLiteral(" to ")) || item.contains(u'-')) {
            const QStringList ends =
                item.split(item.contains(QStringLiteral(" to ")) ? QStringLiteral(" to ")
                                                                 : QStringLiteral("-"));
            runs.push_back({ends.value(0).toInt(&ok), ends.value(1).toInt(&last)});
        } else {
            const int pot = item.toInt(&ok);
            runs.push_back({pot, pot});
        }
        // One unreadable item spoils the whole list. An empty list ends here too, since splitting
        // it yields one empty item that is no number; a sentence without its marker therefore
        // fails the test instead of naming no pots.
        if (!ok || !last) {
            return std::nullopt;
        }
    }
    // The runs are captured by copy, because the returned function outlives this call.
    return [runs](std::int32_t pot) {
        for (const TRun& run : runs) {
            if (pot >= run.First && (run.Last < 0 || pot <= run.Last)) {
                return true;
            }
        }
        return false;
    };
}

THint HintAt(std::int32_t total, std::int32_t pot) {
    THint hint;
    // The chances are those of a full hand whatever the pot, which is why the odds lines below
    // speak of 5 cards.
    hint.Next = ThrowChances(HandSize);
    hint.Total = total;
    hint.Pot = pot;
    // With nothing thrown there is nothing to bank, so the verdict keeps its default.
    if (pot > 0) {
        hint.Verdict = BankVerdict(TRules::Designed(), total, pot);
    }
    hint.PointsShort = PointsShortOfBank(TRules::Designed(), total, pot);
    hint.Accepted = AcceptedPots(TRules::Designed(), total, pot);
    return hint;
}

// The hint box's line on Add Points.
QString BankLine(const THint& hint) {
    for (const QString& line : HintBoxText(hint, QStringLiteral("Ann"), true).split(u'\n')) {
        if (line.startsWith(QStringLiteral("Add Points"))) {
            return line;
        }
    }
    // An empty line matches none of the expected texts, so a missing Add Points line shows up as a
    // failure.
    return {};
}

// The list after `marker` up to the end of its sentence.
QString ListAfter(const QString& text, const QString& marker) {
    const qsizetype at = text.indexOf(marker);
    if (at < 0) {
        return {};
    }
    QString list = text.mid(at + marker.size());
    // The box's sentence ends in a full stop, while the short list in the line of odds does not.
    if (list.endsWith(u'.')) {
        list.chop(1);
    }
    return list;
}

// Every pot above `from` up to 1000 is named after `marker` exactly when SubmitScore takes it.
void ExpectNamesTheAcceptedPots(const QString& text, std::int32_t total, std::int32_t from,
                                const QString& marker = QStringLiteral("a pot of ")) {
    const std::optional<TPotSet> named = ReadPots(ListAfter(text, marker));
    ASSERT_TRUE(named.has_value()) << text.toStdString();
    // Starts above the pot in hand, since smaller pots can no longer be reached this turn. At
    // total 650 with a pot of 260, the pots 265 to 1000 are compared, and "exactly 290, or 350 and
    // more" must match them one by one.
    for (std::int32_t pot = from + Step; pot <= MostPot; pot += Step) {
        ASSERT_EQ((*named)(pot), Accepted(total, pot))
            << "from " << total << ", a pot of " << pot << ": " << text.toStdString();
    }
}

} // namespace

TEST(HintTextTest, BeforeTheFirstThrowTheHintNamesEveryPotTheGatesAccept) {
    for (std::int32_t total = 0; total < TRules::Designed().WinningTotal; total += Step) {
        const QString line = BankLine(HintAt(total, 0));
        // Outside a gate no list is given, so the promise that any points can be added is checked
        // against every pot instead.
        if (!InGate(total)) {
            ASSERT_EQ(line, "Add Points: nothing thrown yet; any points you throw can be added.");
            for (std::int32_t pot = Step; pot <= MostPot; pot += Step) {
                ASSERT_TRUE(Accepted(total, pot)) << total << " + " << pot;
            }
            continue;
        }
        ASSERT_TRUE(line.startsWith("Add Points: nothing thrown yet; the " +
                                    GateName(TRules::Designed(), total) +
                                    " lets you add a pot of "))
            << line.toStdString();
        ExpectNamesTheAcceptedPots(line, total, 0);
    }
}

TEST(HintTextTest, APendingPotIsAcceptedOrRefusedWithThePotsThatWouldPass) {
    for (std::int32_t total = 0; total < TRules::Designed().WinningTotal; total += Step) {
        // Stops one step short of MostPot, so that a refused pot leaves at least one larger pot to
        // compare: 1000 after 995.
        for (std::int32_t pot = Step; pot < MostPot; pot += Step) {
            const THint hint = HintAt(total, pot);
            const QString line = BankLine(hint);
            const QString odds = OddsLineText(hint);
            if (Accepted(total, pot)) {
                const bool wins = total + pot >= TRules::Designed().WinningTotal;
                ASSERT_EQ(line, wins ? QStringLiteral("Add Points now: accepted, and you win the "
                                                      "game!")
                                     : QStringLiteral("Add Points now: accepted; your total "
                                                      "would be %1.")
                                           .arg(total + pot));
                ASSERT_TRUE(odds.endsWith(wins ? "|   Add Points wins" : "|   Add Points accepted"))
                    << odds.toStdString();
                continue;
            }
            ASSERT_TRUE(line.startsWith(QStringLiteral("Add Points now: refused")))
                << line.toStdString();
            ExpectNamesTheAcceptedPots(line, total, pot);
            const QString refused =
                "|   refused (" + GateName(TRules::Designed(), total) + "): pot ";
            ASSERT_TRUE(odds.contains(refused)) << odds.toStdString();
            // The same table judges the short list, so the box and the line of odds cannot name
            // different pots.
            ExpectNamesTheAcceptedPots(odds, total, pot, refused);
        }
    }
}

TEST(HintTextTest, TheGatesWordsInTheCasesPlayersMeet) {
    struct TCase {
        std::int32_t Total;
        std::int32_t Pot;
        const char* Line;
    };
    // Fixed sentences beside the sweep, which reads only the numbers. From 900 a pot of 40 gives
    // 940 and one of 100 gives 1000, while 45 would end at 945, inside 941 to 999. From 650 the
    // pots 50 to 245 end at 700 to 895, 290 ends at 940 and 350 wins.
    const TCase cases[] = {
        {940, 0,
         "Add Points: nothing thrown yet; the Final gate lets you add a pot of 60 and more "
         "to win."},
        {900, 0,
         "Add Points: nothing thrown yet; the Final gate lets you add a pot of exactly 40, "
         "or 100 and more to win."},
        {650, 0,
         "Add Points: nothing thrown yet; the Mid-way gate lets you add a pot of 50 to 245, "
         "exactly 290, or 350 and more to win."},
        {0, 15,
         "Add Points now: refused by the Starting gate; it lets you add a pot of 50 to 195, "
         "300 to 595, 700 to 895, or 1000 and more to win."},
        {650, 260,
         "Add Points now: refused: you are in the Mid-way gate and the new total would "
         "be in a gate again; the gate lets you add a pot of exactly 290, or 350 and "
         "more to win."},
        {900, 45,
         "Add Points now: refused: from the Final gate you may not end between 941 and "
         "999; the gate lets you add a pot of 100 and more to win."},
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(BankLine(HintAt(c.Total, c.Pot)), c.Line) << c.Total << " + " << c.Pot;
    }
    // The short list writes ranges with a hyphen and an open end with a plus sign, and has no
    // comma before its "or".
    EXPECT_EQ(OddsLineText(HintAt(0, 5)), "Zero throw with 5 cards: 7.72 %   |   refused "
                                          "(Starting gate): pot 50-195, 300-595, 700-895 or 1000+");
    EXPECT_EQ(OddsLineText(HintAt(650, 260)), "Zero throw with 5 cards: 7.72 %   |   refused "
                                              "(Mid-way gate): pot 290 or 350+");
}
