// Game files that must be refused, each with the message that names what is wrong and its line:
// the documented example with one thing changed (a field removed, a wrong type, a number out of
// range or overflowing, a ledger that breaks the rules), cut files, garbage, a huge file and a
// folder. A refused file gives no game at all, so nothing on screen can change.
#include "savegame/GameFile.h"

#include "savegame/tests/FaultText.h"
#include "savegame/tests/SampleGame.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>

namespace {

using TChange = std::function<QByteArray(QByteArray)>;

// The example with the first `from` replaced by `to`; `from` must be there.
TChange Replace(const char* from, const char* to) {
    return [from, to](QByteArray text) {
        const qsizetype at = text.indexOf(from);
        return at < 0 ? QByteArray("(not in the example)") : text.replace(at, qstrlen(from), to);
    };
}

// The same with a long text made for the case.
TChange ReplaceBy(const char* from, const QByteArray& to) {
    return [from, to](QByteArray text) {
        const qsizetype at = text.indexOf(from);
        return at < 0 ? QByteArray("(not in the example)") : text.replace(at, qstrlen(from), to);
    };
}

// The example without a top-level field (its object starts on line 1 whatever the layout).
TChange WithoutTop(const char* key) {
    return [key](const QByteArray& text) {
        QJsonObject root = QJsonDocument::fromJson(text).object();
        root.remove(QLatin1String(key));
        return QJsonDocument(root).toJson();
    };
}

// The example with two changes, `first` made first.
TChange Both(TChange first, TChange second) {
    return [first, second](const QByteArray& text) { return second(first(text)); };
}

// The example with its lines `first` to `last` (from 1) replaced by `by`.
TChange ReplaceLines(int first, int last, const char* by) {
    return [=](const QByteArray& text) {
        QList<QByteArray> lines = text.split('\n');
        lines.remove(first - 1, last - first + 1);
        lines.insert(first - 1, by);
        return lines.join('\n');
    };
}

QByteArray WithByteOrderMark(const QByteArray& text) {
    return "\xEF\xBB\xBF" + text;
}

// The example with only its first player, who then has the turn.
QByteArray OnePlayer(const QByteArray& text) {
    return ReplaceLines(10, 22, "        }")(text).replace("\"currentPlayer\": 2",
                                                           "\"currentPlayer\": 1");
}

struct BadText {
    const char* Name;
    TChange Change;
    const char* Message;
};

void PrintTo(const BadText& bad, std::ostream* out) {
    *out << bad.Name;
}

class BadGameText : public ::testing::TestWithParam<BadText> {};

TEST_P(BadGameText, IsRefusedWithItsMessage) {
    const TGameRead read = ParseGameText(GetParam().Change(SampleGameText));
    EXPECT_EQ(ErrorOf(read), GetParam().Message);
    EXPECT_FALSE(read.Game);
}

const BadText FieldsRemoved[] = {
    {"Format", WithoutTop("format"),
     "line 1: this is not a Jorvalen game file: it names no \"format\""},
    {"Version", WithoutTop("version"), "line 1: the game has no \"version\""},
    {"Players", WithoutTop("players"), "line 1: the game has no \"players\""},
    {"CurrentPlayer", WithoutTop("currentPlayer"), "line 1: the game has no \"currentPlayer\""},
    {"Phase", WithoutTop("phase"), "line 1: the game has no \"phase\""},
    {"Pot", WithoutTop("pot"), "line 1: the game has no \"pot\""},
    {"Hand", WithoutTop("hand"), "line 1: the game has no \"hand\""},
    {"Name", Replace("            \"name\": \"Bob\",\n", ""), "line 11: player 2 has no \"name\""},
    {"PlayedBy", Replace("            \"playedBy\": \"person\",\n", ""),
     "line 5: player 1 has no \"playedBy\""},
    {"Totals", Replace("            \"totals\": [300, 250],\n", ""),
     "line 17: player 3 has no \"totals\""},
    {"Minuses", Replace("[60, 110],\n            \"minuses\": 1\n", "[60, 110]\n"),
     "line 5: player 1 has no \"minuses\""},
    {"CardValue", Replace("{ \"value\": 2, \"held\": 0 }", "{ \"held\": 0 }"),
     "line 30: card 3 has no \"value\""},
    {"CardHeld", Replace("{ \"value\": 5, \"held\": 1 }\n    ]", "{ \"value\": 5 }\n    ]"),
     "line 32: card 5 has no \"held\""},
    {"Card", Replace("        { \"value\": 3, \"held\": 0 },\n", ""),
     "line 27: the hand holds 4 cards, not 5"},
};

const BadText WrongTypes[] = {
    {"FormatNumber", Replace("\"format\": \"Jorvalen game\"", "\"format\": 1"),
     "line 2: \"format\" is a number, not text"},
    {"VersionText", Replace("\"version\": 1", "\"version\": \"1\""),
     "line 3: \"version\" is text, not a whole number"},
    {"CurrentPlayerText", Replace("\"currentPlayer\": 2", "\"currentPlayer\": \"2\""),
     "line 24: \"currentPlayer\" is text, not a whole number"},
    {"PhaseNull", Replace("\"phase\": \"pot pending\"", "\"phase\": null"),
     "line 25: \"phase\" is null, not text"},
    {"PotBoolean", Replace("\"pot\": 45", "\"pot\": true"),
     "line 26: \"pot\" is true or false, not a whole number"},
    {"PotFraction", Replace("\"pot\": 45", "\"pot\": 35.5"),
     "line 26: \"pot\" is 35.5, not a whole number"},
    {"PlayersText", ReplaceLines(4, 23, "    \"players\": \"Ann, Bob, Cy\","),
     "line 4: \"players\" is text, not a list"},
    {"NameList", Replace("\"name\": \"Bob\"", "\"name\": [\"Bob\"]"),
     "line 12: \"name\" of player 2 is a list, not text"},
    {"TotalsText", Replace("\"totals\": [60, 110]", "\"totals\": \"60, 110\""),
     "line 8: \"totals\" of player 1 is text, not a list"},
    {"TotalText", Replace("[60, 110]", "[60, \"110\"]"),
     "line 8: total 2 of player 1 is text, not a whole number"},
    {"MinusesObject", Replace("\"minuses\": 1", "\"minuses\": {}"),
     "line 9: \"minuses\" of player 1 is an object, not a whole number"},
    {"CardNumber", Replace("{ \"value\": 3, \"held\": 0 }", "4"),
     "line 31: card 4 is a number, not an object"},
    {"HandObject", ReplaceLines(27, 33, "    \"hand\": {}"),
     "line 27: \"hand\" is an object, not a list"},
    {"PlayerText", ReplaceLines(11, 16, "        \"Bob\","),
     "line 11: player 2 is text, not an object"},
    {"CardValueFraction", Replace("{ \"value\": 2,", "{ \"value\": 2.5,"),
     "line 30: \"value\" of card 3 is 2.5, not a whole number"},
    {"PlayedByUnknown", Replace("\"computer (good)\"", "\"computer (great)\""),
     "line 13: \"playedBy\" of player 2 is \"computer (great)\", not \"person\", \"computer "
     "(easy)\", \"computer (good)\" or \"computer (expert)\""},
    {"PhaseUnknown", Replace("\"pot pending\"", "\"won\""),
     "line 25: \"phase\" is \"won\", not \"turn begins\" or \"pot pending\""},
    {"StatisticsNumber", Replace("\"version\": 1,\n", "\"version\": 1,\n    \"statistics\": 5,\n"),
     "line 4: \"statistics\" is a number, not an object"},
    {"UnknownField", Replace("\"version\": 1,\n", "\"version\": 1,\n    \"colour\": \"red\",\n"),
     "line 4: the game has a field \"colour\" that a game file does not have"},
    {"UnknownCardField",
     Replace("{ \"value\": 1, \"held\": 1 }", "{ \"value\": 1, \"held\": 1, \"face\": 1 }"),
     "line 28: card 1 has a field \"face\" that a game file does not have"},
    {"FieldTwice", Replace("\"pot\": 45,\n", "\"pot\": 45,\n    \"pot\": 40,\n"),
     "line 27: the field \"pot\" is given twice"},
    {"OtherFormat", Replace("\"Jorvalen game\"", "\"Jorvalen settings\""),
     "line 2: this is not a Jorvalen game file: its format is \"Jorvalen settings\", not "
     "\"Jorvalen game\""},
    {"LaterVersion", Replace("\"version\": 1", "\"version\": 2"),
     "line 3: version 2 of the game file is not known: this program reads version 1"},
    {"TopLevelList", [](const QByteArray&) { return QByteArray("[1, 2]"); },
     "line 1: this is not a Jorvalen game file: it holds no JSON object"},
    {"FieldTwiceAfterAByteOrderMark",
     Both(Replace("\"pot\": 45,\n", "\"pot\": 45,\n    \"pot\": 40,\n"), WithByteOrderMark),
     "line 27: the field \"pot\" is given twice"},
    {"CardValueNineAfterAByteOrderMark",
     Both(Replace("{ \"value\": 2,", "{ \"value\": 9,"), WithByteOrderMark),
     "line 30: card 3 has the value 9, not 1 to 6"},
};

const BadText NumbersOutOfRange[] = {
    {"CardValueNine", Replace("{ \"value\": 2,", "{ \"value\": 9,"),
     "line 30: card 3 has the value 9, not 1 to 6"},
    {"CardValueSeven", Replace("{ \"value\": 2,", "{ \"value\": 7,"),
     "line 30: card 3 has the value 7, not 1 to 6"},
    {"CardValueZero", Replace("{ \"value\": 1,", "{ \"value\": 0,"),
     "line 28: card 1 has the value 0, not 1 to 6"},
    {"HeldTwo",
     Replace("{ \"value\": 5, \"held\": 1 }\n    ]", "{ \"value\": 5, \"held\": 2 }\n    ]"),
     "line 32: card 5 has the held mark 2, not 0 or 1"},
    {"CurrentPlayerFour", Replace("\"currentPlayer\": 2", "\"currentPlayer\": 4"),
     "line 24: the current player is 4, not 1 to 3"},
    {"ThreeMinuses", Replace("\"minuses\": 1", "\"minuses\": 3"),
     "line 9: player 1 has 3 minuses, not 0 to 2"},
    {"NegativePot", Replace("\"pot\": 45", "\"pot\": -35"),
     "line 26: the pot of -35 is not a multiple of 5 from 0 to 1000000000"},
    {"PotOverflowing32Bits", Replace("\"pot\": 45", "\"pot\": 2147483650"),
     "line 26: \"pot\" is 2147483650, far beyond any number of a game"},
    {"PotOfTwentyDigits", Replace("\"pot\": 45", "\"pot\": 99999999999999999999"),
     "line 26: \"pot\" is 1e+20, far beyond any number of a game"},
    {"TotalOverflowing32Bits", Replace("[60, 110]", "[60, 4294967406]"),
     "line 8: total 2 of player 1 is 4294967406, far beyond any number of a game"},
    {"VersionOverflowing", Replace("\"version\": 1", "\"version\": 1e300"),
     "line 3: \"version\" is 1.0000000000000001e+300, far beyond any number of a game"},
    {"NameTooLong", Replace("\"Bob\"", "\"Alexandra\""),
     "line 12: the name \"Alexandra\" is longer than 8 characters"},
    {"NameWithTab", Replace("\"Bob\"", "\"B\\tob\""),
     "line 12: the name of player 2 holds a control character"},
    {"NameWithHalfACharacter", Replace("\"Bob\"", "\"\\ud800X\""),
     "line 12: \"name\" of player 2 holds half of a character (a lone surrogate), not text"},
    {"OnePlayer", OnePlayer, "line 4: the number of players is 1, not 2 to 4"},
    {"NameOfOneLetterAndManyMarks",
     ReplaceBy("\"Bob\"", "\"B" + QByteArray("\xCC\x81").repeated(200'000) + "\""),
     "line 12: the name of player 2 is 400001 bytes long, more than 256"},
    {"LedgerBeyondWhatAGameHolds",
     ReplaceBy("[300, 250]", "[" + QByteArray("300, 250, ").repeated(5'000) + "300]"),
     "line 20: total 9999 of player 3 is one more than the 10000 totals a game holds"},
};

const BadText InconsistentGames[] = {
    {"BankTheGatesRefuse", Replace("[60, 110]", "[45, 110]"),
     "line 8: total 1 of player 1 banks 45 points from 0, which the gates refuse"},
    {"BankFromTheStartingGateIntoTheSecondGate", Replace("[300, 250]", "[250, 200]"),
     "line 20: total 1 of player 3 banks 250 points from 0, which the gates refuse"},
    {"BankWithinTheSecondGate", Replace("[300, 250]", "[300, 250, 280]"),
     "line 20: total 3 of player 3 banks 30 points from 250, which the gates refuse"},
    {"LossOfAHundred", Replace("[300, 250]", "[300, 200]"),
     "line 20: total 2 of player 3 goes from 300 to 200, neither a bank nor a loss of 50 points"},
    {"LossOfForty", Replace("[300, 250]", "[300, 260]"),
     "line 20: total 2 of player 3 goes from 300 to 260, neither a bank nor a loss of 50 points"},
    {"TotalThatWon", Replace("[300, 250]", "[300, 1000]"),
     "line 20: total 2 of player 3 is 1000, not 0 to 999 as in a game in progress"},
    {"MinusBelowFifty",
     Replace("\"totals\": [],\n            \"minuses\": 0",
             "\"totals\": [],\n            \"minuses\": 1"),
     "line 15: player 2 has minuses but never had a total of 50 or more"},
    {"TurnBeginsWithHeldCards", Replace("\"pot pending\"", "\"turn begins\""),
     "line 27: a turn that begins has no held card"},
    {"HeldTwoWithAPotOfFive",
     Both(Replace("{ \"value\": 1, \"held\": 1 },\n        { \"value\": 5, \"held\": 1 },",
                  "{ \"value\": 2, \"held\": 1 },\n        { \"value\": 6, \"held\": 0 },"),
          Both(Replace("{ \"value\": 5, \"held\": 1 }\n", "{ \"value\": 6, \"held\": 0 }\n"),
               Replace("\"pot\": 45", "\"pot\": 5"))),
     "line 28: card 1 is held, but a 2 scores only in a set of three or more"},
    {"ThreeHeldAcesWithAPotOfFive",
     Both(Replace("{ \"value\": 5, \"held\": 1 },", "{ \"value\": 1, \"held\": 1 },"),
          Both(Replace("{ \"value\": 5, \"held\": 1 }\n", "{ \"value\": 1, \"held\": 1 }\n"),
               Replace("\"pot\": 45", "\"pot\": 5"))),
     "line 26: the pot of 5 is less than the 30 points the held cards score"},
    {"PendingPotOfZero", Replace("\"pot\": 45", "\"pot\": 0"),
     "line 26: the pot is 0, but a pending pot holds points"},
    {"PotOfOddPoints", Replace("\"pot\": 45", "\"pot\": 33"),
     "line 26: the pot of 33 is not a multiple of 5 from 0 to 1000000000"},
};

// The example with a "rules" section of these lines after its version (line 3).
TChange WithRules(const char* lines) {
    return ReplaceBy("\"version\": 1,\n",
                     "\"version\": 1,\n    \"rules\": {\n" + QByteArray(lines) + "\n    },\n");
}

const BadText BadRules[] = {
    {"RulesNotAnObject", Replace("\"version\": 1,", "\"version\": 1, \"rules\": 500,"),
     "line 3: the \"rules\" is a number, not an object"},
    {"UnknownRule", WithRules("        \"winningTotal\": 500,\n        \"winTotal\": 500"),
     "line 6: the \"rules\" has a field \"winTotal\" that a game file does not have"},
    {"RuleAsText", WithRules("        \"winningTotal\": \"500\""),
     "line 5: \"winningTotal\" of the rules is text, not a whole number"},
    {"SwitchOutOfRange", WithRules("        \"overtakingCosts\": 2"),
     "line 5: \"overtakingCosts\" of the rules is 2, not 0 to 1"},
    {"RulesThatCannotBePlayed", WithRules("        \"winningTotal\": 1003"),
     "line 4: the rules cannot be played: the winning total is 1003, not a multiple of 5"},
    // Cy's first bank of 300 has won a game to 300, so the file holds no game in progress.
    {"GameBeyondItsOwnRules",
     WithRules("        \"winningTotal\": 300,\n        \"secondGate\": 0,\n"
               "        \"midWayGate\": 0,\n        \"finalGate\": 0"),
     "line 26: total 1 of player 3 is 300, not 0 to 299 as in a game in progress"},
};

const auto CaseName = [](const auto& info) { return std::string(info.param.Name); };

INSTANTIATE_TEST_SUITE_P(FieldRemoved, BadGameText, ::testing::ValuesIn(FieldsRemoved), CaseName);
INSTANTIATE_TEST_SUITE_P(WrongType, BadGameText, ::testing::ValuesIn(WrongTypes), CaseName);
INSTANTIATE_TEST_SUITE_P(OutOfRange, BadGameText, ::testing::ValuesIn(NumbersOutOfRange), CaseName);
INSTANTIATE_TEST_SUITE_P(Rules, BadGameText, ::testing::ValuesIn(BadRules), CaseName);
INSTANTIATE_TEST_SUITE_P(Inconsistent, BadGameText, ::testing::ValuesIn(InconsistentGames),
                         CaseName);

// Statistics that cannot be the game's: the example with its statistics, one thing changed.
class BadGameStats : public ::testing::TestWithParam<BadText> {};

TEST_P(BadGameStats, RefuseTheWholeFileWithTheirMessage) {
    const TGameRead read = ParseGameText(GetParam().Change(SampleGameWithStatsText()));
    EXPECT_EQ(ErrorOf(read), GetParam().Message);
    EXPECT_FALSE(read.Game);
    EXPECT_FALSE(read.Stats);
}

const BadText BadStatistics[] = {
    {"UnknownField", Replace("\"statistics\": {\n", "\"statistics\": {\n        \"odds\": 1,\n"),
     "line 35: the \"statistics\" has a field \"odds\" that a game file does not have"},
    {"NoChanges", ReplaceLines(39, 46, "        ]\n    }"),
     "line 34: the \"statistics\" has no \"changes\""},
    {"CountText", Replace("\"turns\": 5, \"throws\": 8", "\"turns\": \"5\", \"throws\": 8"),
     "line 36: \"turns\" of the statistics of player 1 is text, not a whole number"},
    {"CountNegative", Replace("\"bestTurn\": 0 }", "\"bestTurn\": -5 }"),
     "line 37: \"bestTurn\" of the statistics of player 2 is -5, not 0 to 10000000"},
    {"CountMissing", Replace(", \"bestTurn\": 300 }", " }"),
     "line 38: the statistics of player 3 has no \"bestTurn\""},
    {"MoreZeroThrowsThanThrows",
     Replace("\"throws\": 6, \"zeroThrows\": 4", "\"throws\": 1, \"zeroThrows\": 4"),
     "line 37: the statistics of player 2: more zero throws than throws"},
    {"BestTurnAboveAllBanked",
     Replace("\"pointsBanked\": 110, \"bestTurn\": 60", "\"pointsBanked\": 50, \"bestTurn\": 60"),
     "line 36: the statistics of player 1: a best turn above all the points banked"},
    {"PlayerMissing", ReplaceLines(37, 38, "            { \"turns\": 2, \"throws\": 3 }"),
     "line 35: the statistics count 2 players, but the game has 3"},
    {"ChangeOfNoPlayer",
     Replace("{ \"player\": 3, \"kind\": \"bank\"", "{ \"player\": 4, \"kind\": \"bank\""),
     "line 41: \"player\" of change 1 of the statistics is 4, not 1 to 3"},
    {"ChangeKindUnknown", Replace("\"kind\": \"three minuses\"", "\"kind\": \"penalty\""),
     "line 44: \"kind\" of change 4 of the statistics is \"penalty\", not \"bank\", \"three "
     "minuses\", \"overtaken\" or \"loss\""},
    {"ChangeOffTheLedger",
     Replace("\"kind\": \"bank\", \"total\": 110", "\"kind\": \"bank\", \"total\": 115"),
     "line 43: change 3 of the statistics does not follow the totals of player 1"},
    {"BankWhereTheTotalFell",
     Replace("\"kind\": \"three minuses\", \"total\": 250", "\"kind\": \"bank\", \"total\": 250"),
     "line 44: change 4 of the statistics is a bank, but the total of player 3 went from 300 to "
     "250"},
    {"PointsBankedWithoutABank",
     Replace("\"banks\": 0, \"pointsBanked\": 0, \"bestTurn\": 0",
             "\"banks\": 0, \"pointsBanked\": 10000000, \"bestTurn\": 10000000"),
     "line 37: \"pointsBanked\" of the statistics of player 2 is 10000000, but its changes give 0"},
    {"BestTurnAboveEveryBank", Replace("\"bestTurn\": 60", "\"bestTurn\": 110"),
     "line 36: \"bestTurn\" of the statistics of player 1 is 110, but its changes give 60"},
    {"MoreBanksThanTheChanges", Replace("\"banks\": 2", "\"banks\": 3"),
     "line 36: \"banks\" of the statistics of player 1 is 3, but its changes give 2"},
    {"ThreeMinusLossNotInTheChanges", Replace("\"threeMinusLosses\": 1", "\"threeMinusLosses\": 0"),
     "line 38: \"threeMinusLosses\" of the statistics of player 3 is 0, but its changes give 1"},
    {"NoTurnsForTheBanks", Replace("\"turns\": 4, \"throws\": 9", "\"turns\": 0, \"throws\": 9"),
     "line 38: \"turns\" of the statistics of player 3 is 0, but its 1 banks and 3 zero throws "
     "ended 4 turns"},
    {"ThrowsBelowTurns", Replace("\"turns\": 5, \"throws\": 8", "\"turns\": 5, \"throws\": 4"),
     "line 36: the statistics of player 1: fewer throws than turns"},
    {"OvertakeNotPaid",
     Both(Replace("{ \"player\": 3, \"kind\": \"bank\", \"total\": 300 },\n", ""),
          Replace("{ \"player\": 1, \"kind\": \"bank\", \"total\": 60 },\n",
                  "{ \"player\": 1, \"kind\": \"bank\", \"total\": 60 },\n"
                  "            { \"player\": 3, \"kind\": \"bank\", \"total\": 300 },\n")),
     "line 42: change 2 of the statistics takes player 3 from 0 to 300, past player 1 at 60, but "
     "player 1 does not lose 50 points right after it"},
    {"OvertakenWithoutABank",
     Both(Replace("\"kind\": \"three minuses\"", "\"kind\": \"overtaken\""),
          Replace("\"threeMinusLosses\": 1, \"overtakenLosses\": 0",
                  "\"threeMinusLosses\": 0, \"overtakenLosses\": 1")),
     "line 44: change 4 of the statistics is a loss for being overtaken, but no bank just before "
     "it passed player 3"},
    {"ChangeMissing",
     Replace(",\n            { \"player\": 3, \"kind\": \"three minuses\", \"total\": 250 }", ""),
     "line 40: the statistics hold 1 of the 2 totals of player 3"},
};

INSTANTIATE_TEST_SUITE_P(Statistics, BadGameStats, ::testing::ValuesIn(BadStatistics), CaseName);

TEST(BadGameFile, EveryCutOfTheExampleIsRefusedWithTheLineItEndsOn) {
    for (qsizetype size = 0; size + 1 < SampleGameText.size(); size += 10) {
        SCOPED_TRACE("cut after " + std::to_string(size) + " bytes");
        const QByteArray cut = SampleGameText.first(size);
        const TGameRead read = ParseGameText(cut);
        EXPECT_FALSE(read.Game);
        const QString line = QStringLiteral("line %1: ").arg(cut.count('\n') + 1);
        if (size == 0) {
            EXPECT_EQ(ErrorOf(read), "the file is empty");
        } else {
            EXPECT_TRUE(ErrorOf(read).startsWith(line + "this is not readable JSON ("))
                << ErrorOf(read).toStdString();
        }
    }
}

TEST(BadGameFile, BinaryGarbageIsRefusedAsUnreadable) {
    std::mt19937 random(2026);
    for (int round = 0; round < 20; ++round) {
        QByteArray garbage(4096, '\0');
        for (char& byte : garbage) {
            byte = static_cast<char>(random());
        }
        const TGameRead read = ParseGameText(garbage);
        EXPECT_FALSE(read.Game);
        EXPECT_TRUE(ErrorOf(read).contains(": this is not readable JSON ("))
            << ErrorOf(read).toStdString();
    }
}

class BadGameFileOnDisk : public ::testing::Test {
protected:
    QTemporaryDir folder;
};

TEST_F(BadGameFileOnDisk, AFiftyMegabyteFileIsRefusedUnread) {
    const QString name = folder.filePath("huge.jorvalen");
    QFile file(name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_TRUE(file.resize(50 * 1024 * 1024)); // sparse: nothing of it is on the disk
    file.close();
    const TGameRead read = ReadGameFile(name);
    EXPECT_FALSE(read.Game);
    EXPECT_EQ(ErrorOf(read),
              QStringLiteral("\"%1\" is 52428800 bytes long, but a game file holds at most 1 MiB")
                  .arg(name));
}

TEST_F(BadGameFileOnDisk, AFolderIsRefused) {
    const TGameRead read = ReadGameFile(folder.path());
    EXPECT_FALSE(read.Game);
    EXPECT_EQ(ErrorOf(read),
              QStringLiteral("Cannot open file \"%1\". Is a directory").arg(folder.path()));
}

TEST_F(BadGameFileOnDisk, AMissingFileIsRefused) {
    const QString name = folder.filePath("gone.jorvalen");
    const TGameRead read = ReadGameFile(name);
    EXPECT_FALSE(read.Game);
    EXPECT_EQ(ErrorOf(read), QStringLiteral("\"%1\" does not exist").arg(name));
}

TEST_F(BadGameFileOnDisk, ABadFileOnDiskGivesTheMessageOfItsText) {
    const QString name = folder.filePath("bad.jorvalen");
    QFile file(name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(SampleGameText).replace("{ \"value\": 2,", "{ \"value\": 9,"));
    file.close();
    const TGameRead read = ReadGameFile(name);
    EXPECT_FALSE(read.Game);
    EXPECT_EQ(ErrorOf(read), "line 30: card 3 has the value 9, not 1 to 6");
}

} // namespace
