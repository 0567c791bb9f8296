// The decisions of a two-player game in its file: the example read and written back, choices
// recorded in random play taken back at any moment and going on alike, a file without them, and
// decisions that do not follow the game refused with the line at fault.
#include "savegame/GameDecisionFields.h"
#include "savegame/GameFile.h"

#include "engine/testing/RandomGames.h"
#include "savegame/tests/DecisionsGame.h"
#include "savegame/tests/FaultText.h"
#include "savegame/tests/SampleGame.h"
#include "stats/DecisionCollector.h"
#include "stats/StatsCollector.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <string>

namespace {

TChoiceRecord Threw(std::int32_t pot, std::int32_t free) {
    return {pot, free, TChoiceMade::ThrowCards};
}

TChoiceRecord Banked(std::int32_t pot, std::int32_t free) {
    return {pot, free, TChoiceMade::AddPoints};
}

const TDecisionLog ExampleDecisions = {{
    {1, {0, 0}, {0, 0}, {Threw(50, 3), Banked(100, 2)}},
    {2, {100, 0}, {0, 0}, {Banked(60, 3)}},
    {1, {100, 60}, {0, 0}, {Threw(10, 4)}},
    {2, {100, 60}, {1, 0}, {Banked(300, 5)}},
    {1, {50, 360}, {1, 0}, {}},
    {2, {50, 360}, {2, 0}, {Threw(10, 4)}},
}};

QByteArray WithoutField(const QByteArray& text, const char* key) {
    QJsonObject root = QJsonDocument::fromJson(text).object();
    root.remove(QLatin1String(key));
    return QJsonDocument(root).toJson();
}

} // namespace

TEST(GameDecisions, TheExampleIsReadAsItsTurnsAndWrittenBackAlike) {
    const TGameRead read = ParseGameText(DecisionsGameText);
    ASSERT_EQ(ErrorOf(read), "");
    ASSERT_TRUE(read.Game);
    EXPECT_EQ(read.Decisions, ExampleDecisions);
    EXPECT_EQ(GameText(*read.Game, nullptr, &ExampleDecisions), DecisionsGameText);
    EXPECT_TRUE(DecisionsFitGame(ExampleDecisions, *read.Game));
}

TEST(GameDecisions, AFileWithoutThemLoadsAndOtherGamesDecisionsDoNotFit) {
    const TGameRead read = ParseGameText(WithoutField(DecisionsGameText, GameFileDecisions));
    ASSERT_EQ(ErrorOf(read), "");
    EXPECT_FALSE(read.Decisions);
    TDecisionLog shorter = ExampleDecisions;
    shorter.Turns.pop_back();
    EXPECT_FALSE(DecisionsFitGame(shorter, *read.Game));
    EXPECT_FALSE(DecisionsFitGame(ExampleDecisions, SampleGame())) << "a game of three players";
}

// Whole games of random choices, overtakes and three-minus losses among them: at any moment the
// file gives back the choices so far, and the game taken up records on exactly as the original.
TEST(GameDecisions, ChoicesRecordedInPlayComeBackAtAnyMomentAndGoOnAlike) {
    int kept = 0;
    int banks = 0;
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
        TTurnFlow flow;
        TDecisionCollector collector;
        TStatsCollector stats;
        flow.AddObserver(collector);
        flow.AddObserver(stats);
        flow.SetDrawSource(SeededDraws(seed));
        const TPlayerNames names{};
        ASSERT_TRUE(flow.Start(2, names));
        TRandomPlayer player(seed + 7, names);
        for (int move = 0; move < 700; ++move) {
            player.Move(flow);
            const std::optional<TGameSnapshot> game = flow.Snapshot();
            if (!game || move % 31 != 0) {
                continue;
            }
            SCOPED_TRACE("seed " + std::to_string(seed) + ", move " + std::to_string(move));
            const TGameRead read = ParseGameText(GameText(*game, &stats.Stats(), &collector.Log()));
            ASSERT_EQ(ErrorOf(read), "");
            ASSERT_EQ(read.Decisions, collector.Log());
            ++kept;

            // Taken up without either, it counts its statistics from the ledgers and records
            // its choices from here: the two still go into a file together.
            TTurnFlow taken;
            TDecisionCollector again;
            TDecisionCollector fresh;
            TStatsCollector counted;
            taken.AddObserver(again);
            taken.AddObserver(fresh);
            taken.AddObserver(counted);
            ASSERT_TRUE(taken.Restore(*read.Game, CountGraphemes));
            again.Restore(*read.Decisions);
            TTurnFlow played = flow;
            TDecisionCollector original;
            original.Restore(collector.Log());
            played.AddObserver(original);
            played.SetDrawSource(SeededDraws(seed + 99));
            taken.SetDrawSource(SeededDraws(seed + 99));
            TRandomPlayer first(seed, names);
            TRandomPlayer second(seed, names);
            for (int k = 0; k < 25 && played.Phase() != TPhase::GameWon; ++k) {
                first.Move(played);
                second.Move(taken);
            }
            EXPECT_EQ(again.Log(), original.Log());
            if (const std::optional<TGameSnapshot> now = taken.Snapshot()) {
                EXPECT_EQ(ErrorOf(ParseGameText(GameText(*now, &counted.Stats(), &fresh.Log()))),
                          "");
            }
            taken.RemoveObserver(counted);
            taken.RemoveObserver(fresh);
            taken.RemoveObserver(again);
            played.RemoveObserver(original);
        }
        for (const TTurnRecord& turn : collector.Log().Turns) {
            banks += !turn.Choices.empty() && turn.Choices.back().Choice == TChoiceMade::AddPoints;
        }
        flow.RemoveObserver(stats);
        flow.RemoveObserver(collector);
    }
    EXPECT_GT(kept, 200);
    EXPECT_GT(banks, 20);
}

// The most turns and choices of the widest numbers fit in a file beside the largest game the
// reader takes (the four-player one of GameFileTest, bigger than any two-player game).
TEST(GameDecisions, TheMostDecisionsAFileKeepsStayWellWithinTheCap) {
    TDecisionLog widest;
    const std::size_t perTurn = MaxDecisionChoices / MaxDecisionTurns;
    for (std::size_t t = 0; t < MaxDecisionTurns; ++t) {
        widest.Turns.push_back({2, {995, 995}, {2, 2}, {}});
        for (std::size_t k = 0; k < perTurn; ++k) {
            widest.Turns.back().Choices.push_back(Threw(PointsLimit, HandSize));
        }
    }
    // What GameFileTest writes for the largest game: 687,768 bytes, rounded up.
    const std::size_t largestGame = 760 * 1024;
    EXPECT_LE(static_cast<std::size_t>(GameDecisionsText(widest).size()),
              MaxGameFileSize - largestGame);
}

namespace {

using TDecisionsChange = std::function<QByteArray(QByteArray)>;

TDecisionsChange ReplaceFirst(const char* from, const char* to) {
    return [from, to](QByteArray text) {
        const qsizetype at = text.indexOf(from);
        return at < 0 ? QByteArray("(not in the example)") : text.replace(at, qstrlen(from), to);
    };
}

TDecisionsChange ReplaceLinesOf(int first, int last, const char* by) {
    return [=](const QByteArray& text) {
        QList<QByteArray> lines = text.split('\n');
        lines.remove(first - 1, last - first + 1);
        lines.insert(first - 1, by);
        return lines.join('\n');
    };
}

struct BadDecisions {
    const char* Name;
    TDecisionsChange Change;
    const char* Message;
};

void PrintTo(const BadDecisions& bad, std::ostream* out) {
    *out << bad.Name;
}

std::string DecisionsCaseName(const ::testing::TestParamInfo<BadDecisions>& info) {
    return info.param.Name;
}

class BadGameDecisions : public ::testing::TestWithParam<BadDecisions> {};

const BadDecisions BadDecisionCases[] = {
    {"BankOfOtherPoints", ReplaceFirst("\"pot\": 60", "\"pot\": 70"),
     "line 36: turn 3 of the decisions begins with totals 100 and 60, but turn 2 left them at 100 "
     "and 70"},
    {"OvertakeNotPaid",
     ReplaceFirst("\"totals\": [50, 360], \"minuses\": [1, 0]",
                  "\"totals\": [100, 360], \"minuses\": [1, 0]"),
     "line 42: turn 5 of the decisions begins with totals 100 and 360, but turn 4 left them at 50 "
     "and 360"},
    {"MinusNotCounted",
     ReplaceFirst("\"totals\": [100, 60], \"minuses\": [1, 0]",
                  "\"totals\": [100, 60], \"minuses\": [0, 0]"),
     "line 39: turn 4 of the decisions begins with minuses 0 and 0, but turn 3 left them at 1 and "
     "0"},
    {"OnePlayerTwice",
     ReplaceFirst("{ \"player\": 2, \"totals\": [100, 60], \"minuses\": [1, 0]",
                  "{ \"player\": 1, \"totals\": [100, 60], \"minuses\": [1, 0]"),
     "line 39: turn 4 of the decisions is player 1's, but player 1 played the turn before it"},
    {"LedgerEntryNotMade", ReplaceFirst("\"totals\": [60, 360]", "\"totals\": [70, 360]"),
     "line 33: turn 2 of the decisions leaves player 2 at 60, but the totals of player 2 give 70"},
    {"LedgerBeforeTheFirstTurn", ReplaceFirst("\"totals\": [100, 50]", "\"totals\": [50, 100, 50]"),
     "line 29: turn 1 of the decisions begins with player 1 at 0, which the totals of player 1 "
     "do not lead on from"},
    {"BankTheGatesRefuse", ReplaceFirst("\"pot\": 60", "\"pot\": 40"),
     "line 34: choice 1 of turn 2 of the decisions adds 40 points to 0, which the gates refuse"},
    {"PotNoTurnLeaves",
     ReplaceFirst("\"pot\": 10, \"freeCards\": 4", "\"pot\": 20, \"freeCards\": 4"),
     "line 37: \"pot\" of choice 1 of turn 3 of the decisions is 20, a pot that no turn leaves "
     "with 4 free cards"},
    {"PotThatShrinks",
     ReplaceFirst("\"pot\": 100, \"freeCards\": 2", "\"pot\": 45, \"freeCards\": 2"),
     "line 31: choice 2 of turn 1 of the decisions has a pot of 45, but the throw before it left "
     "50"},
    {"ChoiceAfterABank",
     ReplaceFirst("\"pot\": 100, \"freeCards\": 2, \"choice\": \"add points\" }",
                  "\"pot\": 100, \"freeCards\": 2, \"choice\": \"add points\" },\n"
                  "            { \"pot\": 110, \"freeCards\": 1, \"choice\": \"throw cards\" }"),
     "line 32: choice 3 of turn 1 of the decisions follows a bank that ended the turn"},
    {"ThrowPastTheGamesPot",
     ReplaceLinesOf(44, 44,
                    "            { \"pot\": 30, \"freeCards\": 4, \"choice\": \"throw cards\" }"),
     "line 44: choice 1 of turn 6 of the decisions throws at a pot of 30, but the game's pot is "
     "20"},
    {"TurnInPlayMissing",
     ReplaceLinesOf(42, 45,
                    "        { \"player\": 1, \"totals\": [50, 360], \"minuses\": [1, 0], "
                    "\"choices\": [] }"),
     "line 42: turn 5 of the decisions, the last, is player 1's, but player 2 is to move"},
    {"ThreeMinuses", ReplaceFirst("\"minuses\": [0, 0]", "\"minuses\": [0, 3]"),
     "line 29: turn 1 of the decisions gives player 2 a minus count of 3, not 0 to 2"},
    {"ChoiceUnknown", ReplaceFirst("\"add points\"", "\"bank\""),
     "line 31: \"choice\" of choice 2 of turn 1 of the decisions is \"bank\", not \"throw cards\" "
     "or \"add points\""},
    {"SixFreeCards", ReplaceFirst("\"freeCards\": 3", "\"freeCards\": 6"),
     "line 30: \"freeCards\" of choice 1 of turn 1 of the decisions is 6, not 1 to 5"},
    {"ThreeTotals", ReplaceFirst("\"totals\": [0, 0]", "\"totals\": [0, 0, 0]"),
     "line 29: \"totals\" of turn 1 of the decisions holds 3 numbers, not one for each of the 2 "
     "players"},
    {"UnknownField", ReplaceFirst("{ \"player\": 1, ", "{ \"player\": 1, \"seat\": 1, "),
     "line 29: turn 1 of the decisions has a field \"seat\" that a game file does not have"},
    {"NoTurn", ReplaceLinesOf(28, 46, "    \"decisions\": []"),
     "line 28: the \"decisions\" hold no turn, not even the one in play"},
    {"PotUnchangedBetweenThrows",
     ReplaceFirst("\"pot\": 100, \"freeCards\": 2", "\"pot\": 50, \"freeCards\": 2"),
     "line 31: choice 2 of turn 1 of the decisions has a pot of 50, but the throw before it left "
     "50"},
    {"ThrowAtTheGamesOwnPot",
     ReplaceLinesOf(44, 44,
                    "            { \"pot\": 20, \"freeCards\": 3, \"choice\": \"throw cards\" }"),
     "line 44: choice 1 of turn 6 of the decisions throws at a pot of 20, but the game's pot is "
     "20"},
    {"FirstTurnWithMinuses", ReplaceFirst("\"minuses\": [0, 0]", "\"minuses\": [2, 0]"),
     "line 29: \"minuses\" of turn 1 of the decisions gives player 1 2 minuses, but the totals "
     "before it never reached 50, where minuses begin"},
    {"FreeCardsStayBetweenThrows",
     ReplaceFirst("\"pot\": 100, \"freeCards\": 2", "\"pot\": 100, \"freeCards\": 3"),
     "line 31: \"freeCards\" of choice 2 of turn 1 of the decisions is 3, but the throw before it "
     "had 3: a throw that scores holds at least one more card, or frees all five"},
    {"FreeCardsGrowWithoutARound",
     ReplaceFirst("\"pot\": 50, \"freeCards\": 3", "\"pot\": 50, \"freeCards\": 1"),
     "line 31: \"freeCards\" of choice 2 of turn 1 of the decisions is 2, but the throw before it "
     "had 1: a throw that scores holds at least one more card, or frees all five"},
};

} // namespace

TEST_P(BadGameDecisions, RefuseTheWholeFileWithTheirLine) {
    const TGameRead read = ParseGameText(GetParam().Change(DecisionsGameText));
    EXPECT_EQ(ErrorOf(read), GetParam().Message);
    EXPECT_FALSE(read.Game);
    EXPECT_FALSE(read.Decisions);
}

INSTANTIATE_TEST_SUITE_P(Decisions, BadGameDecisions, ::testing::ValuesIn(BadDecisionCases),
                         DecisionsCaseName);

// The statistics go back to the game's start and the decisions may begin later, where a game
// was taken up without them: a count may be more than the turns recorded give, never less.
TEST(GameDecisions, StatisticsCountAtLeastWhatTheTurnsRecorded) {
    const TGameRead read = ParseGameText(DecisionsGameWithStatsText());
    ASSERT_EQ(ErrorOf(read), "");
    EXPECT_TRUE(read.Stats && read.Decisions);
    QByteArray more = DecisionsGameWithStatsText();
    more.replace("\"turns\": 2, \"throws\": 4, \"zeroThrows\": 0",
                 "\"turns\": 12, \"throws\": 50, \"zeroThrows\": 10");
    EXPECT_EQ(ErrorOf(ParseGameText(more)), "") << "turns before the decisions began";

    const struct {
        const char* From;
        const char* To;
        const char* Message;
    } fewer[] = {
        {"\"turns\": 2, \"throws\": 4", "\"turns\": 2, \"throws\": 3",
         "line 31: \"throws\" of the statistics of player 2 is 3, but the decisions record at "
         "least 4"},
        {"\"turns\": 3, \"throws\": 5, \"zeroThrows\": 2, \"minuses\": 2",
         "\"turns\": 2, \"throws\": 5, \"zeroThrows\": 1, \"minuses\": 1",
         "line 30: \"turns\" of the statistics of player 1 is 2, but the decisions record at "
         "least 3"},
        {"\"zeroThrows\": 2, \"minuses\": 2", "\"zeroThrows\": 2, \"minuses\": 1",
         "line 30: \"minuses\" of the statistics of player 1 is 1, but the decisions record at "
         "least 2"},
    };
    for (const auto& change : fewer) {
        QByteArray text = DecisionsGameWithStatsText();
        ASSERT_TRUE(text.contains(change.From)) << change.From;
        text.replace(change.From, change.To);
        EXPECT_EQ(ErrorOf(ParseGameText(text)), change.Message);
    }
}

TEST(BadGameDecisionsOfThree, AreRefusedAsKeptForTwoPlayersOnly) {
    QByteArray text = SampleGameText;
    text.replace("    ]\n}\n", "    ],\n    \"decisions\": []\n}\n");
    const TGameRead read = ParseGameText(text);
    EXPECT_EQ(ErrorOf(read), "line 34: the game has 3 players, but decisions are kept for "
                             "two-player games only");
}
