// The decisions of a two-player game in its file: the example read and written back, choices
// recorded in random play taken back at any moment and going on alike, a file without them, and
// decisions that do not follow the game refused with the line at fault.
#include "savegame/GameDecisionFields.h"
#include "savegame/GameFile.h"

#include "engine/testing/RandomGames.h"
#include "savegame/tests/DecisionsGame.h"
#include "savegame/tests/FaultFacts.h"
#include "savegame/tests/SampleGame.h"
#include "stats/DecisionCollector.h"
#include "stats/StatsCollector.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <string>

namespace {

// The pot and free cards are those the player saw when choosing, before the new throw changed
// them: the last example turn holds Threw(10, 4) while the game it belongs to already has 20 in
// the pot.
TChoiceRecord Threw(std::int32_t pot, std::int32_t free) {
    return {pot, free, TChoiceMade::ThrowCards};
}

// The pot given here is what the bank adds to the player's total, so Banked(60, 3) takes player 2
// from 0 to 60. A bank ends its turn, so it may stand only as the last choice.
TChoiceRecord Banked(std::int32_t pot, std::int32_t free) {
    return {pot, free, TChoiceMade::AddPoints};
}

// The entries are the player, both totals and both minus counts at the turn's start, then the
// choices, and each start has to follow from the turn before. Player 1 banks 100, player 2 banks
// 60, and player 1 ends the third turn without a bank and gets a minus. Player 2 then banks 300,
// goes from 60 to 360 past player 1's 100, and that overtake costs player 1 50 points. Player 1's
// fifth turn has no choice at all and brings the second minus. The sixth turn is still in play, so
// it ends without a bank.
const TDecisionLog ExampleDecisions = {{
    {1, {0, 0}, {0, 0}, {Threw(50, 3), Banked(100, 2)}},
    {2, {100, 0}, {0, 0}, {Banked(60, 3)}},
    {1, {100, 60}, {0, 0}, {Threw(10, 4)}},
    {2, {100, 60}, {1, 0}, {Banked(300, 5)}},
    {1, {50, 360}, {1, 0}, {}},
    {2, {50, 360}, {2, 0}, {Threw(10, 4)}},
}};

// Qt parses the text and lays it out anew with its keys sorted, so the result can be read as a
// game but not compared byte for byte with the text it came from.
QByteArray WithoutField(const QByteArray& text, const char* key) {
    QJsonObject root = QJsonDocument::fromJson(text).object();
    root.remove(QLatin1String(key));
    return QJsonDocument(root).toJson();
}

} // namespace

// Reading and writing are checked against the same constant, so an error made alike in both
// directions still shows. The null pointer stands for the statistics, which this example does not
// carry.
TEST(GameDecisions, TheExampleIsReadAsItsTurnsAndWrittenBackAlike) {
    const TGameRead read = ParseGameText(DecisionsGameText);
    ASSERT_EQ(FactsOf(read), "");
    ASSERT_TRUE(read.Game);
    EXPECT_EQ(read.Decisions, ExampleDecisions);
    EXPECT_EQ(GameText(*read.Game, nullptr, &ExampleDecisions), DecisionsGameText);
    EXPECT_TRUE(DecisionsFitGame(ExampleDecisions, *read.Game));
}

TEST(GameDecisions, AFileWithoutThemLoadsAndOtherGamesDecisionsDoNotFit) {
    const TGameRead read = ParseGameText(WithoutField(DecisionsGameText, GameFileDecisions));
    ASSERT_EQ(FactsOf(read), "");
    EXPECT_FALSE(read.Decisions);
    // Without its sixth turn the log ends with player 1, while the game has player 2 to move, so
    // the two no longer belong together.
    TDecisionLog shorter = ExampleDecisions;
    shorter.Turns.pop_back();
    EXPECT_FALSE(DecisionsFitGame(shorter, *read.Game));
    EXPECT_FALSE(DecisionsFitGame(ExampleDecisions, SampleGame())) << "a game of three players";
}

// Whole games of random choices, overtakes and three-minus losses among them: at any moment the
// file gives back the choices so far, and the game taken up records on exactly as the original.
TEST(GameDecisions, ChoicesRecordedInPlayComeBackAtAnyMomentAndGoOnAlike) {
    // These two counters guard against an empty test: the checks inside the loop prove something
    // only if enough snapshots were taken and enough turns ended in a bank.
    int kept = 0;
    int banks = 0;
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
        TTurnFlow flow;
        TDecisionCollector collector;
        TStatsCollector stats;
        // Both observers join before the start, so they hear the game from its first event and
        // their records cover it from the beginning.
        flow.AddObserver(collector);
        flow.AddObserver(stats);
        flow.SetDrawSource(SeededDraws(seed));
        const TPlayerNames names{};
        ASSERT_TRUE(flow.Start(2, names));
        TRandomPlayer player(seed + 7, names);
        for (int move = 0; move < 700; ++move) {
            player.Move(flow);
            const std::optional<TGameSnapshot> game = flow.Snapshot();
            // A game that has just been won gives no snapshot. Of the rest, the moves divisible by
            // 31 are tried: 0, 31 and so on up to 682, at most 23 in one seed.
            if (!game || move % 31 != 0) {
                continue;
            }
            SCOPED_TRACE("seed " + std::to_string(seed) + ", move " + std::to_string(move));
            // Statistics and decisions go into the same file, so the reader also has to find that
            // the two agree with each other.
            const TGameRead read = ParseGameText(GameText(*game, &stats.Stats(), &collector.Log()));
            ASSERT_EQ(FactsOf(read), "");
            // The comparison fails for a missing log too, so the log read may be dereferenced
            // further down.
            ASSERT_EQ(read.Decisions, collector.Log());
            ++kept;

            // Taken up without either, it counts its statistics from the ledgers and records
            // its choices from here: the two still go into a file together.
            TTurnFlow taken;
            // Three observers follow the game taken up: the first gets the log from the file, the
            // second begins its log at this moment, and the third counts statistics from the
            // ledgers.
            TDecisionCollector again;
            TDecisionCollector fresh;
            TStatsCollector counted;
            taken.AddObserver(again);
            taken.AddObserver(fresh);
            taken.AddObserver(counted);
            ASSERT_TRUE(taken.Restore(*read.Game, CountGraphemes));
            // The log goes in after the flow's own Restore. Up to here this collector was treated
            // just like the fresh one, which starts empty at that point; this line alone makes it
            // carry on the earlier turns.
            again.Restore(*read.Decisions);
            // The branch is played on a copy, so the outer game stays at this move and later
            // snapshots are of the same game as if nothing had been tried.
            TTurnFlow played = flow;
            TDecisionCollector original;
            original.Restore(collector.Log());
            played.AddObserver(original);
            // The draws and the random players get equal seeds on both sides, so a difference
            // between the two logs can come only from what the file kept or lost.
            played.SetDrawSource(SeededDraws(seed + 99));
            taken.SetDrawSource(SeededDraws(seed + 99));
            TRandomPlayer first(seed, names);
            TRandomPlayer second(seed, names);
            // The branch stops early when the game is won, after at most 25 moves on both sides.
            for (int k = 0; k < 25 && played.Phase() != TPhase::GameWon; ++k) {
                first.Move(played);
                second.Move(taken);
            }
            EXPECT_EQ(again.Log(), original.Log());
            // After a win there is no snapshot to write. Otherwise the file holds a log that
            // begins in the middle of the game beside statistics drawn from all its ledgers, and
            // the reader must accept the pair.
            if (const std::optional<TGameSnapshot> now = taken.Snapshot()) {
                EXPECT_EQ(FactsOf(ParseGameText(GameText(*now, &counted.Stats(), &fresh.Log()))),
                          "");
            }
            // The collectors were declared after their flows and so are destroyed before them.
            // Taking them off first keeps a flow from holding an observer that is gone.
            taken.RemoveObserver(counted);
            taken.RemoveObserver(fresh);
            taken.RemoveObserver(again);
            played.RemoveObserver(original);
        }
        for (const TTurnRecord& turn : collector.Log().Turns) {
            // A turn without choices has no last element, so emptiness is tested first. Looking at
            // the last choice is enough, because nothing may follow a bank in its turn.
            banks += !turn.Choices.empty() && turn.Choices.back().Choice == TChoiceMade::AddPoints;
        }
        flow.RemoveObserver(stats);
        flow.RemoveObserver(collector);
    }
    // With 12 seeds and at most 23 moves tried in each, 276 snapshots are possible, so the bound
    // leaves room for moves that fall on a won game.
    EXPECT_GT(kept, 200);
    EXPECT_GT(banks, 20);
}

// The most turns and choices of the widest numbers fit in a file beside the largest game the
// reader takes (the four-player one of GameFileTest, bigger than any two-player game).
TEST(GameDecisions, TheMostDecisionsAFileKeepsStayWellWithinTheCap) {
    TDecisionLog widest;
    // The refused cases further down expect limits of 1000 turns and 2000 choices, which gives 2
    // choices a turn. The division should stay exact, or the log would hold fewer choices than the
    // limit.
    const std::size_t perTurn = MaxDecisionChoices / MaxDecisionTurns;
    for (std::size_t t = 0; t < MaxDecisionTurns; ++t) {
        // These turns do not follow one another as a game would. The log is only written and
        // measured, so the width of its numbers is what counts.
        widest.Turns.push_back({2, {995, 995}, {2, 2}, {}});
        for (std::size_t k = 0; k < perTurn; ++k) {
            // A throw is used because its name in the file, "throw cards", is one letter longer
            // than "add points".
            widest.Turns.back().Choices.push_back(Threw(PointsLimit, HandSize));
        }
    }
    // What GameFileTest writes for the largest game: 687,768 bytes, rounded up.
    const std::size_t largestGame = 760 * 1024;
    // The size reserved for the game is 778,240 bytes, about 90,000 more than the measured one,
    // and the decisions must fit in what the cap leaves.
    EXPECT_LE(static_cast<std::size_t>(GameDecisionsText(widest).size()),
              MaxGameFileSize - largestGame);
}

namespace {

using TDecisionsChange = std::function<QByteArray(QByteArray)>;

// Changes the first match only, so the text to find must be long enough to single out its place in
// the example. The two pointers are kept, not copied, and must outlive the change; the table
// passes literals.
TDecisionsChange ReplaceFirst(const char* from, const char* to) {
    return [from, to](QByteArray text) {
        const qsizetype at = text.indexOf(from);
        // A text that is not found gives bytes that are no game, so a case whose pattern no longer
        // matches fails instead of passing on an unchanged example.
        return at < 0 ? QByteArray("(not in the example)") : text.replace(at, qstrlen(from), to);
    };
}

// Lines count from 1 and both ends are replaced: 42 to 45 removes four lines from index 41. The
// replacement goes in as one item but may itself hold line breaks. The numbers are tied to the
// layout of the example text, so a line added there shifts them.
TDecisionsChange ReplaceLinesOf(int first, int last, const char* by) {
    return [=](const QByteArray& text) {
        QList<QByteArray> lines = text.split('\n');
        lines.remove(first - 1, last - first + 1);
        lines.insert(first - 1, by);
        return lines.join('\n');
    };
}

// The example with its decisions (lines 28 to 46) made of `turns` turns, each the first turn
// with `choices` throws: more than a file keeps, whatever else they say.
TDecisionsChange WithTurns(int turns, int choices) {
    return [=](const QByteArray& text) {
        // A count of 0 gives an empty list, which joins to nothing and leaves an empty array of
        // choices.
        QByteArrayList throws(choices,
                              "{ \"pot\": 50, \"freeCards\": 3, \"choice\": \"throw cards\" }");
        const QByteArray turn = "        { \"player\": 1, \"totals\": [0, 0], \"minuses\": [0, 0], "
                                "\"choices\": [" +
                                throws.join(", ") + "] }";
        const QByteArray decisions =
            "    \"decisions\": [\n" + QByteArrayList(turns, turn).join(",\n") + "\n    ]";
        // The inner change keeps only a pointer into the local bytes, so it has to be run here,
        // while they still exist, and not returned to be run later.
        return ReplaceLinesOf(28, 46, decisions.constData())(text);
    };
}

// One way to spoil the example and the single fault the reader must then report.
struct BadDecisions {
    const char* Name;
    TDecisionsChange Change;
    // Compared as a whole, so a wrong line, path, place or number fails the case just as a wrong
    // code does.
    TGameFileFault Fault;
};

// GoogleTest finds this by its argument's type and prints the case's name in a failure instead of
// the raw bytes of the struct.
void PrintTo(const BadDecisions& bad, std::ostream* out) {
    *out << bad.Name;
}

// GoogleTest takes only letters, digits and underscores in such a name, and no two cases may share
// one.
std::string DecisionsCaseName(const ::testing::TestParamInfo<BadDecisions>& info) {
    return info.param.Name;
}

class BadGameDecisions : public ::testing::TestWithParam<BadDecisions> {};

const BadDecisions BadDecisionCases[] = {
    {"BankOfOtherPoints", ReplaceFirst("\"pot\": 60", "\"pot\": 70"),
     At(TCode::TurnStartNotLeft, 36, "decisions/2/totals", Where(TOwner::DecisionTurn, 3, "totals"),
        {100, 60, 2, 100, 70})},
    {"OvertakeNotPaid",
     ReplaceFirst("\"totals\": [50, 360], \"minuses\": [1, 0]",
                  "\"totals\": [100, 360], \"minuses\": [1, 0]"),
     At(TCode::TurnStartNotLeft, 42, "decisions/4/totals", Where(TOwner::DecisionTurn, 5, "totals"),
        {100, 360, 4, 50, 360})},
    {"MinusNotCounted",
     ReplaceFirst("\"totals\": [100, 60], \"minuses\": [1, 0]",
                  "\"totals\": [100, 60], \"minuses\": [0, 0]"),
     At(TCode::TurnStartNotLeft, 39, "decisions/3/minuses",
        Where(TOwner::DecisionTurn, 4, "minuses"), {0, 0, 3, 1, 0})},
    {"OnePlayerTwice",
     ReplaceFirst("{ \"player\": 2, \"totals\": [100, 60], \"minuses\": [1, 0]",
                  "{ \"player\": 1, \"totals\": [100, 60], \"minuses\": [1, 0]"),
     At(TCode::TurnOutOfOrder, 39, "decisions/3/player", Where(TOwner::DecisionTurn, 4), {1, 1})},
    {"LedgerEntryNotMade", ReplaceFirst("\"totals\": [60, 360]", "\"totals\": [70, 360]"),
     At(TCode::TurnOffLedger, 33, "decisions/1", Where(TOwner::DecisionTurn, 2), {2, 60, 70})},
    {"LedgerBeforeTheFirstTurn", ReplaceFirst("\"totals\": [100, 50]", "\"totals\": [50, 100, 50]"),
     At(TCode::FirstTurnOffLedger, 29, "decisions/0/totals", Where(TOwner::DecisionTurn, 1),
        {1, 0})},
    {"BankTheGatesRefuse", ReplaceFirst("\"pot\": 60", "\"pot\": 40"),
     At(TCode::BankRefused, 34, "decisions/1/choices/0/choice",
        Where(TOwner::DecisionChoice, 2, "", 1), {40, 0})},
    {"PotNoTurnLeaves",
     ReplaceFirst("\"pot\": 10, \"freeCards\": 4", "\"pot\": 20, \"freeCards\": 4"),
     At(TCode::PotNoTurnLeaves, 37, "decisions/2/choices/0/pot",
        Where(TOwner::DecisionChoice, 3, "pot", 1), {20, 4})},
    {"PotThatShrinks",
     ReplaceFirst("\"pot\": 100, \"freeCards\": 2", "\"pot\": 45, \"freeCards\": 2"),
     At(TCode::PotNotGrown, 31, "decisions/0/choices/1/pot",
        Where(TOwner::DecisionChoice, 1, "", 2), {45, 50})},
    {"ChoiceAfterABank",
     ReplaceFirst("\"pot\": 100, \"freeCards\": 2, \"choice\": \"add points\" }",
                  "\"pot\": 100, \"freeCards\": 2, \"choice\": \"add points\" },\n"
                  "            { \"pot\": 110, \"freeCards\": 1, \"choice\": \"throw cards\" }"),
     At(TCode::ChoiceAfterBank, 32, "decisions/0/choices/2",
        Where(TOwner::DecisionChoice, 1, "", 3))},
    {"ThrowPastTheGamesPot",
     ReplaceLinesOf(44, 44,
                    "            { \"pot\": 30, \"freeCards\": 4, \"choice\": \"throw cards\" }"),
     At(TCode::ThrowPastGamePot, 44, "decisions/5/choices/0",
        Where(TOwner::DecisionChoice, 6, "", 1), {30, 20})},
    {"TurnInPlayMissing",
     ReplaceLinesOf(42, 45,
                    "        { \"player\": 1, \"totals\": [50, 360], \"minuses\": [1, 0], "
                    "\"choices\": [] }"),
     At(TCode::LastTurnNotToMove, 42, "decisions/4/player", Where(TOwner::DecisionTurn, 5),
        {1, 2})},
    {"ThreeMinuses", ReplaceFirst("\"minuses\": [0, 0]", "\"minuses\": [0, 3]"),
     At(TCode::MinusCountOutOfRange, 29, "decisions/0/minuses", Where(TOwner::DecisionTurn, 1),
        {2, 3, 2})},
    {"ChoiceUnknown", ReplaceFirst("\"add points\"", "\"bank\""),
     WithChoices(WithText(At(TCode::UnknownName, 31, "decisions/0/choices/1/choice",
                             Where(TOwner::DecisionChoice, 1, "choice", 2)),
                          "bank"),
                 {"throw cards", "add points"})},
    {"SixFreeCards", ReplaceFirst("\"freeCards\": 3", "\"freeCards\": 6"),
     At(TCode::OutOfRange, 30, "decisions/0/choices/0/freeCards",
        Where(TOwner::DecisionChoice, 1, "freeCards", 1), {6, 1, 5})},
    {"ThreeTotals", ReplaceFirst("\"totals\": [0, 0]", "\"totals\": [0, 0, 0]"),
     At(TCode::NotOnePerSeat, 29, "decisions/0/totals", Where(TOwner::DecisionTurn, 1, "totals"),
        {3})},
    {"UnknownField", ReplaceFirst("{ \"player\": 1, ", "{ \"player\": 1, \"seat\": 1, "),
     At(TCode::UnknownField, 29, "decisions/0/seat", Where(TOwner::DecisionTurn, 1, "seat"))},
    {"NoTurn", ReplaceLinesOf(28, 46, "    \"decisions\": []"),
     At(TCode::NoDecisionTurn, 28, "decisions", Where(TOwner::Game, 0, "decisions"))},
    {"PotUnchangedBetweenThrows",
     ReplaceFirst("\"pot\": 100, \"freeCards\": 2", "\"pot\": 50, \"freeCards\": 2"),
     At(TCode::PotNotGrown, 31, "decisions/0/choices/1/pot",
        Where(TOwner::DecisionChoice, 1, "", 2), {50, 50})},
    {"ThrowAtTheGamesOwnPot",
     ReplaceLinesOf(44, 44,
                    "            { \"pot\": 20, \"freeCards\": 3, \"choice\": \"throw cards\" }"),
     At(TCode::ThrowPastGamePot, 44, "decisions/5/choices/0",
        Where(TOwner::DecisionChoice, 6, "", 1), {20, 20})},
    {"FirstTurnWithMinuses", ReplaceFirst("\"minuses\": [0, 0]", "\"minuses\": [2, 0]"),
     At(TCode::MinusesBeforeGate, 29, "decisions/0/minuses",
        Where(TOwner::DecisionTurn, 1, "minuses"), {1, 2, 50})},
    {"FreeCardsStayBetweenThrows",
     ReplaceFirst("\"pot\": 100, \"freeCards\": 2", "\"pot\": 100, \"freeCards\": 3"),
     At(TCode::FreeCardsNotFewer, 31, "decisions/0/choices/1/freeCards",
        Where(TOwner::DecisionChoice, 1, "freeCards", 2), {3, 3})},
    {"FreeCardsGrowWithoutARound",
     ReplaceFirst("\"pot\": 50, \"freeCards\": 3", "\"pot\": 50, \"freeCards\": 1"),
     At(TCode::FreeCardsNotFewer, 31, "decisions/0/choices/1/freeCards",
        Where(TOwner::DecisionChoice, 1, "freeCards", 2), {2, 1})},
    {"TurnOfAThirdPlayer",
     ReplaceFirst("{ \"player\": 1, \"totals\": [0, 0]", "{ \"player\": 3, \"totals\": [0, 0]"),
     At(TCode::TurnPlayerNotOfTwo, 29, "decisions/0/player",
        Where(TOwner::DecisionTurn, 1, "player"), {3})},
    {"BankInTheTurnInPlay",
     ReplaceLinesOf(44, 44,
                    "            { \"pot\": 10, \"freeCards\": 4, \"choice\": \"add points\" }"),
     At(TCode::BankWithTurnGoingOn, 44, "decisions/5/choices/0/choice",
        Where(TOwner::DecisionChoice, 6, "", 1), {10, 360})},
    {"BankThatWins",
     ReplaceFirst("\"pot\": 300, \"freeCards\": 5", "\"pot\": 940, \"freeCards\": 5"),
     At(TCode::BankThatWins, 40, "decisions/3/choices/0/choice",
        Where(TOwner::DecisionChoice, 4, "", 1), {940, 60})},
    {"LastTurnOffTheGame", ReplaceFirst("\"minuses\": 2\n", "\"minuses\": 1\n"),
     At(TCode::LastTurnOffGame, 43, "decisions/5", Where(TOwner::DecisionTurn, 6),
        {1, 50, 2, 50, 1})},
    {"TurnsBeyondWhatAFileKeeps", WithTurns(1001, 0),
     At(TCode::TooManyDecisionTurns, 1029, "decisions/1000", Where(TOwner::DecisionTurn, 1001),
        {1000})},
    {"ChoicesBeyondWhatAFileKeeps", WithTurns(1, 2001),
     At(TCode::TooManyChoices, 29, "decisions/0/choices/2000",
        Where(TOwner::DecisionChoice, 1, "", 2001), {2000})},
};

} // namespace

// Bad decisions cost the whole file: the game is withheld as well, although in many of these cases
// its own section was left as it was.
TEST_P(BadGameDecisions, RefuseTheWholeFileWithTheirLine) {
    const TGameRead read = ParseGameText(GetParam().Change(DecisionsGameText));
    EXPECT_EQ(read.Fault, GetParam().Fault);
    EXPECT_FALSE(read.Game);
    EXPECT_FALSE(read.Decisions);
}

// A single case can be run by its full name, such as
// Decisions/BadGameDecisions.RefuseTheWholeFileWithTheirLine/NoTurn.
INSTANTIATE_TEST_SUITE_P(Decisions, BadGameDecisions, ::testing::ValuesIn(BadDecisionCases),
                         DecisionsCaseName);

// The statistics go back to the game's start and the decisions may begin later, where a game
// was taken up without them: a count may be more than the turns recorded give, never less.
TEST(GameDecisions, StatisticsCountAtLeastWhatTheTurnsRecorded) {
    const TGameRead read = ParseGameText(DecisionsGameWithStatsText());
    ASSERT_EQ(FactsOf(read), "");
    EXPECT_TRUE(read.Stats && read.Decisions);
    QByteArray more = DecisionsGameWithStatsText();
    // The larger counts still agree among themselves: a finished turn ends in a bank or a zero
    // throw, so player 2's 2 banks and 10 zero throws make 12 turns.
    more.replace("\"turns\": 2, \"throws\": 4, \"zeroThrows\": 0",
                 "\"turns\": 12, \"throws\": 50, \"zeroThrows\": 10");
    EXPECT_EQ(FactsOf(ParseGameText(more)), "") << "turns before the decisions began";

    // The decisions give the least each count may be. Player 2 has three turns with one throw
    // choice among them, which makes 3 + 1 = 4 throws, so 3 is refused. Player 1 finished three
    // turns, so 2 is refused; there the zero throws and minuses go down too, to keep the counts in
    // agreement with each other.
    const struct {
        const char* From;
        const char* To;
        TGameFileFault Fault;
    } fewer[] = {
        {"\"turns\": 2, \"throws\": 4", "\"turns\": 2, \"throws\": 3",
         At(TCode::StatsUnderDecisions, 31, "statistics/players/1/throws",
            Where(TOwner::PlayerStatistics, 2, "throws"), {3, 4})},
        {"\"turns\": 3, \"throws\": 5, \"zeroThrows\": 2, \"minuses\": 2",
         "\"turns\": 2, \"throws\": 5, \"zeroThrows\": 1, \"minuses\": 1",
         At(TCode::StatsUnderDecisions, 30, "statistics/players/0/turns",
            Where(TOwner::PlayerStatistics, 1, "turns"), {2, 3})},
        {"\"zeroThrows\": 2, \"minuses\": 2", "\"zeroThrows\": 2, \"minuses\": 1",
         At(TCode::StatsUnderDecisions, 30, "statistics/players/0/minuses",
            Where(TOwner::PlayerStatistics, 1, "minuses"), {1, 2})},
    };
    for (const auto& change : fewer) {
        QByteArray text = DecisionsGameWithStatsText();
        // Without this check a pattern that no longer matches would leave the statistics
        // unchanged, and the failure would not say why.
        ASSERT_TRUE(text.contains(change.From)) << change.From;
        text.replace(change.From, change.To);
        EXPECT_EQ(ParseGameText(text).Fault, change.Fault);
    }
}

// This is a plain test, and GoogleTest does not let one share a suite name with the parameterized
// tests above, so it has a suite of its own.
TEST(BadGameDecisionsOfThree, AreRefusedAsKeptForTwoPlayersOnly) {
    QByteArray text = SampleGameText;
    // The added array is empty, which in a two-player game is a fault of its own. The expected
    // fault names the three players instead, so their number is checked before the turns are.
    text.replace("    ]\n}\n", "    ],\n    \"decisions\": []\n}\n");
    const TGameRead read = ParseGameText(text);
    EXPECT_EQ(read.Fault, At(TCode::DecisionsNotOfTwo, 34, "decisions",
                             Where(TOwner::Game, 0, "decisions"), {3}));
}
