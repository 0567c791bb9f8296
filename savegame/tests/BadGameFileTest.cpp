// Game files that must be refused, each with the fault that names what is wrong and its line:
// the documented example with one thing changed (a field removed, a wrong type, a number out of
// range or overflowing, a ledger that breaks the rules), cut files, garbage, a huge file and a
// folder. A refused file gives no game at all, so nothing on screen can change.
#include "savegame/GameFile.h"

#include "savegame/tests/FaultFacts.h"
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
    // Only the pointers are kept, so both texts must outlive the change, as string literals do.
    // When `from` is missing, the text returned is not JSON; no table expects NotJson, so a case
    // that no longer fits the example fails instead of passing by luck. Only the first match is
    // changed: the example has two held cards of value 5, so cases for the last one also match the
    // closing bracket after it.
    return [from, to](QByteArray text) {
        const qsizetype at = text.indexOf(from);
        return at < 0 ? QByteArray("(not in the example)") : text.replace(at, qstrlen(from), to);
    };
}

// The same with a long text made for the case.
TChange ReplaceBy(const char* from, const QByteArray& to) {
    // `to` is copied into the change, because callers build it on the spot and the temporary is
    // gone before the change runs.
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
    // Both changes are copied into the new one. `second` searches the text that `first` has made,
    // so the order matters when one brings in or takes away what the other looks for. Three
    // changes are made by nesting the calls.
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

// The three bytes add no line, so the expected line numbers stay those of the text without them.
// In Both this change comes second, as the mark must stand at the very start of the finished text.
QByteArray WithByteOrderMark(const QByteArray& text) {
    return "\xEF\xBB\xBF" + text;
}

// The example with only its first player, who then has the turn.
QByteArray OnePlayer(const QByteArray& text) {
    return ReplaceLines(10, 22, "        }")(text).replace("\"currentPlayer\": 2",
                                                           "\"currentPlayer\": 1");
}

// One row of the tables below. Faults are compared whole, so line, path, owner and numbers must
// all agree. Lines are those of the changed text: a line added to the example shifts the expected
// lines below it in the tables.
struct BadText {
    const char* Name;
    TChange Change;
    TGameFileFault Fault;
};

// GoogleTest finds this by its name and argument type and prints the case name; without it a
// failing case would show the raw bytes of the struct.
void PrintTo(const BadText& bad, std::ostream* out) {
    *out << bad.Name;
}

class BadGameText : public ::testing::TestWithParam<BadText> {};

// A read without a fault does not equal the expected one, so a text that is wrongly accepted fails
// at the first check. The second check asks that no game comes back beside the fault.
TEST_P(BadGameText, IsRefusedWithItsFault) {
    const TGameRead read = ParseGameText(GetParam().Change(SampleGameText));
    EXPECT_EQ(read.Fault, GetParam().Fault);
    EXPECT_FALSE(read.Game);
}

const BadText FieldsRemoved[] = {
    {"Format", WithoutTop("format"), At(TCode::NoFormat, 1, "")},
    {"Version", WithoutTop("version"),
     At(TCode::NoField, 1, "", Where(TOwner::Game, 0, "version"))},
    {"Players", WithoutTop("players"),
     At(TCode::NoField, 1, "", Where(TOwner::Game, 0, "players"))},
    {"CurrentPlayer", WithoutTop("currentPlayer"),
     At(TCode::NoField, 1, "", Where(TOwner::Game, 0, "currentPlayer"))},
    {"Phase", WithoutTop("phase"), At(TCode::NoField, 1, "", Where(TOwner::Game, 0, "phase"))},
    {"Pot", WithoutTop("pot"), At(TCode::NoField, 1, "", Where(TOwner::Game, 0, "pot"))},
    {"Hand", WithoutTop("hand"), At(TCode::NoField, 1, "", Where(TOwner::Game, 0, "hand"))},
    {"Name", Replace("            \"name\": \"Bob\",\n", ""),
     At(TCode::NoField, 11, "players/1", Where(TOwner::Player, 2, "name"))},
    {"PlayedBy", Replace("            \"playedBy\": \"person\",\n", ""),
     At(TCode::NoField, 5, "players/0", Where(TOwner::Player, 1, "playedBy"))},
    {"Totals", Replace("            \"totals\": [300, 250],\n", ""),
     At(TCode::NoField, 17, "players/2", Where(TOwner::Player, 3, "totals"))},
    {"Minuses", Replace("[60, 110],\n            \"minuses\": 1\n", "[60, 110]\n"),
     At(TCode::NoField, 5, "players/0", Where(TOwner::Player, 1, "minuses"))},
    {"CardValue", Replace("{ \"value\": 2, \"held\": 0 }", "{ \"held\": 0 }"),
     At(TCode::NoField, 30, "hand/2", Where(TOwner::Card, 3, "value"))},
    {"CardHeld", Replace("{ \"value\": 5, \"held\": 1 }\n    ]", "{ \"value\": 5 }\n    ]"),
     At(TCode::NoField, 32, "hand/4", Where(TOwner::Card, 5, "held"))},
    {"Card", Replace("        { \"value\": 3, \"held\": 0 },\n", ""),
     At(TCode::HandSize, 27, "hand", Where(TOwner::Game, 0, "hand"), {4, 5})},
};

const BadText WrongTypes[] = {
    {"FormatNumber", Replace("\"format\": \"Jorvalen game\"", "\"format\": 1"),
     Found(At(TCode::WrongKind, 2, "format", Where(TOwner::Game, 0, "format")), QJsonValue::Double,
           TFileValueKind::Text)},
    {"VersionText", Replace("\"version\": 1", "\"version\": \"1\""),
     Found(At(TCode::WrongKind, 3, "version", Where(TOwner::Game, 0, "version")),
           QJsonValue::String, TFileValueKind::WholeNumber)},
    {"CurrentPlayerText", Replace("\"currentPlayer\": 2", "\"currentPlayer\": \"2\""),
     Found(At(TCode::WrongKind, 24, "currentPlayer", Where(TOwner::Game, 0, "currentPlayer")),
           QJsonValue::String, TFileValueKind::WholeNumber)},
    {"PhaseNull", Replace("\"phase\": \"pot pending\"", "\"phase\": null"),
     Found(At(TCode::WrongKind, 25, "phase", Where(TOwner::Game, 0, "phase")), QJsonValue::Null,
           TFileValueKind::Text)},
    {"PotBoolean", Replace("\"pot\": 45", "\"pot\": true"),
     Found(At(TCode::WrongKind, 26, "pot", Where(TOwner::Game, 0, "pot")), QJsonValue::Bool,
           TFileValueKind::WholeNumber)},
    {"PotFraction", Replace("\"pot\": 45", "\"pot\": 35.5"),
     WithValue(At(TCode::NotWhole, 26, "pot", Where(TOwner::Game, 0, "pot")), 35.5)},
    {"PlayersText", ReplaceLines(4, 23, "    \"players\": \"Ann, Bob, Cy\","),
     Found(At(TCode::WrongKind, 4, "players", Where(TOwner::Game, 0, "players")),
           QJsonValue::String, TFileValueKind::List)},
    {"NameList", Replace("\"name\": \"Bob\"", "\"name\": [\"Bob\"]"),
     Found(At(TCode::WrongKind, 12, "players/1/name", Where(TOwner::Player, 2, "name")),
           QJsonValue::Array, TFileValueKind::Text)},
    {"TotalsText", Replace("\"totals\": [60, 110]", "\"totals\": \"60, 110\""),
     Found(At(TCode::WrongKind, 8, "players/0/totals", Where(TOwner::Player, 1, "totals")),
           QJsonValue::String, TFileValueKind::List)},
    {"TotalText", Replace("[60, 110]", "[60, \"110\"]"),
     Found(At(TCode::WrongKind, 8, "players/0/totals/1", Where(TOwner::Total, 1, "", 2)),
           QJsonValue::String, TFileValueKind::WholeNumber)},
    {"MinusesObject", Replace("\"minuses\": 1", "\"minuses\": {}"),
     Found(At(TCode::WrongKind, 9, "players/0/minuses", Where(TOwner::Player, 1, "minuses")),
           QJsonValue::Object, TFileValueKind::WholeNumber)},
    {"CardNumber", Replace("{ \"value\": 3, \"held\": 0 }", "4"),
     Found(At(TCode::WrongKind, 31, "hand/3", Where(TOwner::Card, 4)), QJsonValue::Double,
           TFileValueKind::Object)},
    {"HandObject", ReplaceLines(27, 33, "    \"hand\": {}"),
     Found(At(TCode::WrongKind, 27, "hand", Where(TOwner::Game, 0, "hand")), QJsonValue::Object,
           TFileValueKind::List)},
    {"PlayerText", ReplaceLines(11, 16, "        \"Bob\","),
     Found(At(TCode::WrongKind, 11, "players/1", Where(TOwner::Player, 2)), QJsonValue::String,
           TFileValueKind::Object)},
    {"CardValueFraction", Replace("{ \"value\": 2,", "{ \"value\": 2.5,"),
     WithValue(At(TCode::NotWhole, 30, "hand/2/value", Where(TOwner::Card, 3, "value")), 2.5)},
    {"PlayedByUnknown", Replace("\"computer (good)\"", "\"computer (great)\""),
     WithChoices(WithText(At(TCode::UnknownName, 13, "players/1/playedBy",
                             Where(TOwner::Player, 2, "playedBy")),
                          "computer (great)"),
                 {"person", "computer (easy)", "computer (good)", "computer (expert)"})},
    {"PhaseUnknown", Replace("\"pot pending\"", "\"won\""),
     WithChoices(
         WithText(At(TCode::UnknownName, 25, "phase", Where(TOwner::Game, 0, "phase")), "won"),
         {"turn begins", "pot pending"})},
    {"StatisticsNumber", Replace("\"version\": 1,\n", "\"version\": 1,\n    \"statistics\": 5,\n"),
     Found(At(TCode::WrongKind, 4, "statistics", Where(TOwner::Game, 0, "statistics")),
           QJsonValue::Double, TFileValueKind::Object)},
    {"UnknownField", Replace("\"version\": 1,\n", "\"version\": 1,\n    \"colour\": \"red\",\n"),
     At(TCode::UnknownField, 4, "colour", Where(TOwner::Game, 0, "colour"))},
    {"UnknownCardField",
     Replace("{ \"value\": 1, \"held\": 1 }", "{ \"value\": 1, \"held\": 1, \"face\": 1 }"),
     At(TCode::UnknownField, 28, "hand/0/face", Where(TOwner::Card, 1, "face"))},
    {"FieldTwice", Replace("\"pot\": 45,\n", "\"pot\": 45,\n    \"pot\": 40,\n"),
     WithText(At(TCode::FieldTwice, 27, ""), "pot")},
    {"OtherFormat", Replace("\"Jorvalen game\"", "\"Jorvalen settings\""),
     WithText(At(TCode::OtherFormat, 2, "format", Where(TOwner::Game, 0, "format")),
              "Jorvalen settings")},
    {"LaterVersion", Replace("\"version\": 1", "\"version\": 2"),
     At(TCode::UnknownVersion, 3, "version", Where(TOwner::Game, 0, "version"), {2})},
    {"TopLevelList", [](const QByteArray&) { return QByteArray("[1, 2]"); },
     At(TCode::NoObject, 1, "")},
    {"FieldTwiceAfterAByteOrderMark",
     Both(Replace("\"pot\": 45,\n", "\"pot\": 45,\n    \"pot\": 40,\n"), WithByteOrderMark),
     WithText(At(TCode::FieldTwice, 27, ""), "pot")},
    {"CardValueNineAfterAByteOrderMark",
     Both(Replace("{ \"value\": 2,", "{ \"value\": 9,"), WithByteOrderMark),
     BreakingRules(At(TCode::Rules, 30, "hand/2/value"),
                   {TSnapshotFaultCode::CardValue, TSnapshotPart::CardValue, 0, 3, {9}, ""})},
};

// Small numbers reach the rules check and come back with the limit they break; far larger ones are
// FarBeyond and keep their value as a double, so 99999999999999999999 is expected as 1e+20.
// 4294967406 is 2 to the power 32 plus 110: cut to 32 bits it would be the example's own 110 and
// pass unseen. The letter B with 200,000 marks of two bytes is 400,001 bytes but one character, so
// the byte limit of 256 must refuse it. The long ledger has 10,001 totals, and its fault stands at
// the 9,999th, path position 9998.
const BadText NumbersOutOfRange[] = {
    {"CardValueNine", Replace("{ \"value\": 2,", "{ \"value\": 9,"),
     BreakingRules(At(TCode::Rules, 30, "hand/2/value"),
                   {TSnapshotFaultCode::CardValue, TSnapshotPart::CardValue, 0, 3, {9}, ""})},
    {"CardValueSeven", Replace("{ \"value\": 2,", "{ \"value\": 7,"),
     BreakingRules(At(TCode::Rules, 30, "hand/2/value"),
                   {TSnapshotFaultCode::CardValue, TSnapshotPart::CardValue, 0, 3, {7}, ""})},
    {"CardValueZero", Replace("{ \"value\": 1,", "{ \"value\": 0,"),
     BreakingRules(At(TCode::Rules, 28, "hand/0/value"),
                   {TSnapshotFaultCode::CardValue, TSnapshotPart::CardValue, 0, 1, {0}, ""})},
    {"HeldTwo",
     Replace("{ \"value\": 5, \"held\": 1 }\n    ]", "{ \"value\": 5, \"held\": 2 }\n    ]"),
     BreakingRules(At(TCode::Rules, 32, "hand/4/held"),
                   {TSnapshotFaultCode::HeldMark, TSnapshotPart::CardHeld, 0, 5, {2}, ""})},
    {"CurrentPlayerFour", Replace("\"currentPlayer\": 2", "\"currentPlayer\": 4"),
     BreakingRules(
         At(TCode::Rules, 24, "currentPlayer"),
         {TSnapshotFaultCode::CurrentPlayer, TSnapshotPart::CurrentPlayer, 0, 0, {4, 3}, ""})},
    {"ThreeMinuses", Replace("\"minuses\": 1", "\"minuses\": 3"),
     BreakingRules(
         At(TCode::Rules, 9, "players/0/minuses"),
         {TSnapshotFaultCode::MinusesOutOfRange, TSnapshotPart::Minuses, 1, 0, {3, 2}, ""})},
    {"NegativePot", Replace("\"pot\": 45", "\"pot\": -35"),
     BreakingRules(
         At(TCode::Rules, 26, "pot"),
         {TSnapshotFaultCode::PotOutOfRange, TSnapshotPart::Pot, 0, 0, {-35, 1000000000}, ""})},
    {"PotOverflowing32Bits", Replace("\"pot\": 45", "\"pot\": 2147483650"),
     WithValue(At(TCode::FarBeyond, 26, "pot", Where(TOwner::Game, 0, "pot")), 2147483650.0)},
    {"PotOfTwentyDigits", Replace("\"pot\": 45", "\"pot\": 99999999999999999999"),
     WithValue(At(TCode::FarBeyond, 26, "pot", Where(TOwner::Game, 0, "pot")), 1e+20)},
    {"TotalOverflowing32Bits", Replace("[60, 110]", "[60, 4294967406]"),
     WithValue(At(TCode::FarBeyond, 8, "players/0/totals/1", Where(TOwner::Total, 1, "", 2)),
               4294967406.0)},
    {"VersionOverflowing", Replace("\"version\": 1", "\"version\": 1e300"),
     WithValue(At(TCode::FarBeyond, 3, "version", Where(TOwner::Game, 0, "version")), 1e+300)},
    {"NameTooLong", Replace("\"Bob\"", "\"Alexandra\""),
     BreakingRules(At(TCode::Rules, 12, "players/1/name"),
                   {TSnapshotFaultCode::NameTooLong, TSnapshotPart::Name, 2, 0, {8}, "Alexandra"})},
    {"NameWithTab", Replace("\"Bob\"", "\"B\\tob\""),
     BreakingRules(At(TCode::Rules, 12, "players/1/name"),
                   {TSnapshotFaultCode::NameControl, TSnapshotPart::Name, 2, 0, {}, ""})},
    {"NameWithHalfACharacter", Replace("\"Bob\"", "\"\\ud800X\""),
     At(TCode::HalfCharacter, 12, "players/1/name", Where(TOwner::Player, 2, "name"))},
    {"OnePlayer", OnePlayer,
     BreakingRules(At(TCode::Rules, 4, "players"),
                   {TSnapshotFaultCode::PlayerCount, TSnapshotPart::Players, 0, 0, {1, 2, 4}, ""})},
    {"NameOfOneLetterAndManyMarks",
     ReplaceBy("\"Bob\"", "\"B" + QByteArray("\xCC\x81").repeated(200'000) + "\""),
     BreakingRules(At(TCode::Rules, 12, "players/1/name"),
                   {TSnapshotFaultCode::NameBytes, TSnapshotPart::Name, 2, 0, {400001, 256}, ""})},
    {"LedgerBeyondWhatAGameHolds",
     ReplaceBy("[300, 250]", "[" + QByteArray("300, 250, ").repeated(5'000) + "300]"),
     BreakingRules(
         At(TCode::Rules, 20, "players/2/totals/9998"),
         {TSnapshotFaultCode::TooManyTotals, TSnapshotPart::Totals, 3, 9999, {10000}, ""})},
};

// Each field here has the right kind, but the game they make together is impossible. The fault's
// numbers give the reason: [300, 250, 280] banks 30 on 250, and [300, 200] falls by 100 where a
// loss is 50. Cases that change the cards lower the pot too, so that the rule meant is the one
// broken: three held cards of value 1 are worth 30, and a pot of 5 is below that. In the case of
// the held 2, the other held cards become loose sixes, which leaves the 2 alone.
const BadText InconsistentGames[] = {
    {"BankTheGatesRefuse", Replace("[60, 110]", "[45, 110]"),
     BreakingRules(At(TCode::Rules, 8, "players/0/totals/0"),
                   {TSnapshotFaultCode::BankRefused, TSnapshotPart::Totals, 1, 1, {45, 0}, ""})},
    {"BankFromTheStartingGateIntoTheSecondGate", Replace("[300, 250]", "[250, 200]"),
     BreakingRules(At(TCode::Rules, 20, "players/2/totals/0"),
                   {TSnapshotFaultCode::BankRefused, TSnapshotPart::Totals, 3, 1, {250, 0}, ""})},
    {"BankWithinTheSecondGate", Replace("[300, 250]", "[300, 250, 280]"),
     BreakingRules(At(TCode::Rules, 20, "players/2/totals/2"),
                   {TSnapshotFaultCode::BankRefused, TSnapshotPart::Totals, 3, 3, {30, 250}, ""})},
    {"LossOfAHundred", Replace("[300, 250]", "[300, 200]"),
     BreakingRules(
         At(TCode::Rules, 20, "players/2/totals/1"),
         {TSnapshotFaultCode::TotalNoStep, TSnapshotPart::Totals, 3, 2, {300, 200, 50}, ""})},
    {"LossOfForty", Replace("[300, 250]", "[300, 260]"),
     BreakingRules(
         At(TCode::Rules, 20, "players/2/totals/1"),
         {TSnapshotFaultCode::TotalNoStep, TSnapshotPart::Totals, 3, 2, {300, 260, 50}, ""})},
    {"TotalThatWon", Replace("[300, 250]", "[300, 1000]"),
     BreakingRules(
         At(TCode::Rules, 20, "players/2/totals/1"),
         {TSnapshotFaultCode::TotalOutOfRange, TSnapshotPart::Totals, 3, 2, {1000, 999}, ""})},
    {"MinusBelowFifty",
     Replace("\"totals\": [],\n            \"minuses\": 0",
             "\"totals\": [],\n            \"minuses\": 1"),
     BreakingRules(At(TCode::Rules, 15, "players/1/minuses"),
                   {TSnapshotFaultCode::MinusesTooEarly, TSnapshotPart::Minuses, 2, 0, {50}, ""})},
    {"TurnBeginsWithHeldCards", Replace("\"pot pending\"", "\"turn begins\""),
     BreakingRules(At(TCode::Rules, 27, "hand"),
                   {TSnapshotFaultCode::HeldAtTurnStart, TSnapshotPart::Hand, 0, 0, {}, ""})},
    {"HeldTwoWithAPotOfFive",
     Both(Replace("{ \"value\": 1, \"held\": 1 },\n        { \"value\": 5, \"held\": 1 },",
                  "{ \"value\": 2, \"held\": 1 },\n        { \"value\": 6, \"held\": 0 },"),
          Both(Replace("{ \"value\": 5, \"held\": 1 }\n", "{ \"value\": 6, \"held\": 0 }\n"),
               Replace("\"pot\": 45", "\"pot\": 5"))),
     BreakingRules(At(TCode::Rules, 28, "hand/0/held"),
                   {TSnapshotFaultCode::HeldNotScoring, TSnapshotPart::CardHeld, 0, 1, {2}, ""})},
    {"ThreeHeldAcesWithAPotOfFive",
     Both(Replace("{ \"value\": 5, \"held\": 1 },", "{ \"value\": 1, \"held\": 1 },"),
          Both(Replace("{ \"value\": 5, \"held\": 1 }\n", "{ \"value\": 1, \"held\": 1 }\n"),
               Replace("\"pot\": 45", "\"pot\": 5"))),
     BreakingRules(At(TCode::Rules, 26, "pot"),
                   {TSnapshotFaultCode::PotBelowHeld, TSnapshotPart::Pot, 0, 0, {5, 30}, ""})},
    {"PendingPotOfZero", Replace("\"pot\": 45", "\"pot\": 0"),
     BreakingRules(At(TCode::Rules, 26, "pot"),
                   {TSnapshotFaultCode::PotEmpty, TSnapshotPart::Pot, 0, 0, {}, ""})},
    {"PotOfOddPoints", Replace("\"pot\": 45", "\"pot\": 33"),
     BreakingRules(
         At(TCode::Rules, 26, "pot"),
         {TSnapshotFaultCode::PotOutOfRange, TSnapshotPart::Pot, 0, 0, {33, 1000000000}, ""})},
};

// The example with a "rules" section of these lines after its version (line 3).
TChange WithRules(const char* lines) {
    return ReplaceBy("\"version\": 1,\n",
                     "\"version\": 1,\n    \"rules\": {\n" + QByteArray(lines) + "\n    },\n");
}

const BadText BadRules[] = {
    {"RulesNotAnObject", Replace("\"version\": 1,", "\"version\": 1, \"rules\": 500,"),
     Found(At(TCode::WrongKind, 3, "rules", Where(TOwner::Rules)), QJsonValue::Double,
           TFileValueKind::Object)},
    {"UnknownRule", WithRules("        \"winningTotal\": 500,\n        \"winTotal\": 500"),
     At(TCode::UnknownField, 6, "rules/winTotal", Where(TOwner::Rules, 0, "winTotal"))},
    {"RuleAsText", WithRules("        \"winningTotal\": \"500\""),
     Found(At(TCode::WrongKind, 5, "rules/winningTotal", Where(TOwner::Rules, 0, "winningTotal")),
           QJsonValue::String, TFileValueKind::WholeNumber)},
    {"SwitchOutOfRange", WithRules("        \"overtakingCosts\": 2"),
     At(TCode::OutOfRange, 5, "rules/overtakingCosts", Where(TOwner::Rules, 0, "overtakingCosts"),
        {2, 0, 1})},
    {"RulesThatCannotBePlayed", WithRules("        \"winningTotal\": 1003"),
     BreakingRules(
         At(TCode::Rules, 4, "rules"),
         {TSnapshotFaultCode::BadRules, TSnapshotPart::Rules, 0, 0, {0, 0, 1003, 0, 0}, ""})},
    // Cy's first bank of 300 has won a game to 300, so the file holds no game in progress.
    {"GameBeyondItsOwnRules",
     WithRules("        \"winningTotal\": 300,\n        \"secondGate\": 0,\n"
               "        \"midWayGate\": 0,\n        \"finalGate\": 0"),
     BreakingRules(
         At(TCode::Rules, 26, "players/2/totals/0"),
         {TSnapshotFaultCode::TotalOutOfRange, TSnapshotPart::Totals, 3, 1, {300, 299}, ""})},
};

// GoogleTest builds the test names from this, so a case name must be unique within its table and
// hold only letters and digits. Two tables may share one, as they do with UnknownField.
const auto CaseName = [](const auto& info) { return std::string(info.param.Name); };

// The first argument is the prefix that keeps the tables apart, as in
// FieldRemoved/BadGameText.IsRefusedWithItsFault/Format. The rows of a table run only through a
// line like this one.
INSTANTIATE_TEST_SUITE_P(FieldRemoved, BadGameText, ::testing::ValuesIn(FieldsRemoved), CaseName);
INSTANTIATE_TEST_SUITE_P(WrongType, BadGameText, ::testing::ValuesIn(WrongTypes), CaseName);
INSTANTIATE_TEST_SUITE_P(OutOfRange, BadGameText, ::testing::ValuesIn(NumbersOutOfRange), CaseName);
INSTANTIATE_TEST_SUITE_P(Rules, BadGameText, ::testing::ValuesIn(BadRules), CaseName);
INSTANTIATE_TEST_SUITE_P(Inconsistent, BadGameText, ::testing::ValuesIn(InconsistentGames),
                         CaseName);

// Statistics that cannot be the game's: the example with its statistics, one thing changed.
class BadGameStats : public ::testing::TestWithParam<BadText> {};

// Wrong statistics must take the game down with them, although the game's own fields are left as
// they were: neither a game nor statistics may come back.
TEST_P(BadGameStats, RefuseTheWholeFileWithTheirFault) {
    const TGameRead read = ParseGameText(GetParam().Change(SampleGameWithStatsText()));
    EXPECT_EQ(read.Fault, GetParam().Fault);
    EXPECT_FALSE(read.Game);
    EXPECT_FALSE(read.Stats);
}

// Several counts can be worked out again from the changes, and many cases set the two against each
// other. 10,000,000 points banked are within range, but the changes hold no bank of player 2. A
// best turn of 110 is not above the 110 points banked, yet the banks were 60 and 50. In
// OvertakeNotPaid player 3's bank moves behind player 1's first: each ledger stays the same, but
// player 3 now goes from 0 to 300 past player 1 at 60, and no loss of 50 follows.
const BadText BadStatistics[] = {
    {"UnknownField", Replace("\"statistics\": {\n", "\"statistics\": {\n        \"odds\": 1,\n"),
     At(TCode::UnknownField, 35, "statistics/odds", Where(TOwner::Statistics, 0, "odds"))},
    {"NoChanges", ReplaceLines(39, 46, "        ]\n    }"),
     At(TCode::NoField, 34, "statistics", Where(TOwner::Statistics, 0, "changes"))},
    {"CountText", Replace("\"turns\": 5, \"throws\": 8", "\"turns\": \"5\", \"throws\": 8"),
     Found(At(TCode::WrongKind, 36, "statistics/players/0/turns",
              Where(TOwner::PlayerStatistics, 1, "turns")),
           QJsonValue::String, TFileValueKind::WholeNumber)},
    {"CountNegative", Replace("\"bestTurn\": 0 }", "\"bestTurn\": -5 }"),
     At(TCode::OutOfRange, 37, "statistics/players/1/bestTurn",
        Where(TOwner::PlayerStatistics, 2, "bestTurn"), {-5, 0, 10000000})},
    {"CountMissing", Replace(", \"bestTurn\": 300 }", " }"),
     At(TCode::NoField, 38, "statistics/players/2",
        Where(TOwner::PlayerStatistics, 3, "bestTurn"))},
    {"MoreZeroThrowsThanThrows",
     Replace("\"throws\": 6, \"zeroThrows\": 4", "\"throws\": 1, \"zeroThrows\": 4"),
     At(TCode::ZeroThrowsOverThrows, 37, "statistics/players/1/zeroThrows",
        Where(TOwner::PlayerStatistics, 2))},
    {"BestTurnAboveAllBanked",
     Replace("\"pointsBanked\": 110, \"bestTurn\": 60", "\"pointsBanked\": 50, \"bestTurn\": 60"),
     At(TCode::BestTurnOverBanked, 36, "statistics/players/0/bestTurn",
        Where(TOwner::PlayerStatistics, 1))},
    {"PlayerMissing", ReplaceLines(37, 38, "            { \"turns\": 2, \"throws\": 3 }"),
     At(TCode::StatsPlayers, 35, "statistics/players", Where(TOwner::Statistics), {2, 3})},
    {"ChangeOfNoPlayer",
     Replace("{ \"player\": 3, \"kind\": \"bank\"", "{ \"player\": 4, \"kind\": \"bank\""),
     At(TCode::OutOfRange, 41, "statistics/changes/0/player", Where(TOwner::Change, 1, "player"),
        {4, 1, 3})},
    {"ChangeKindUnknown", Replace("\"kind\": \"three minuses\"", "\"kind\": \"penalty\""),
     WithChoices(WithText(At(TCode::UnknownName, 44, "statistics/changes/3/kind",
                             Where(TOwner::Change, 4, "kind")),
                          "penalty"),
                 {"bank", "three minuses", "overtaken", "loss"})},
    {"ChangeOffTheLedger",
     Replace("\"kind\": \"bank\", \"total\": 110", "\"kind\": \"bank\", \"total\": 115"),
     At(TCode::ChangeOffLedger, 43, "statistics/changes/2/total", Where(TOwner::Change, 3), {1})},
    {"BankWhereTheTotalFell",
     Replace("\"kind\": \"three minuses\", \"total\": 250", "\"kind\": \"bank\", \"total\": 250"),
     At(TCode::BankWhereTotalFell, 44, "statistics/changes/3/kind", Where(TOwner::Change, 4),
        {3, 300, 250})},
    {"PointsBankedWithoutABank",
     Replace("\"banks\": 0, \"pointsBanked\": 0, \"bestTurn\": 0",
             "\"banks\": 0, \"pointsBanked\": 10000000, \"bestTurn\": 10000000"),
     At(TCode::CountNotFromChanges, 37, "statistics/players/1/pointsBanked",
        Where(TOwner::PlayerStatistics, 2, "pointsBanked"), {10000000, 0})},
    {"BestTurnAboveEveryBank", Replace("\"bestTurn\": 60", "\"bestTurn\": 110"),
     At(TCode::CountNotFromChanges, 36, "statistics/players/0/bestTurn",
        Where(TOwner::PlayerStatistics, 1, "bestTurn"), {110, 60})},
    {"MoreBanksThanTheChanges", Replace("\"banks\": 2", "\"banks\": 3"),
     At(TCode::CountNotFromChanges, 36, "statistics/players/0/banks",
        Where(TOwner::PlayerStatistics, 1, "banks"), {3, 2})},
    {"ThreeMinusLossNotInTheChanges", Replace("\"threeMinusLosses\": 1", "\"threeMinusLosses\": 0"),
     At(TCode::CountNotFromChanges, 38, "statistics/players/2/threeMinusLosses",
        Where(TOwner::PlayerStatistics, 3, "threeMinusLosses"), {0, 1})},
    {"NoTurnsForTheBanks", Replace("\"turns\": 4, \"throws\": 9", "\"turns\": 0, \"throws\": 9"),
     At(TCode::TurnsNotFromChanges, 38, "statistics/players/2/turns",
        Where(TOwner::PlayerStatistics, 3, "turns"), {0, 1, 3, 4})},
    {"ThrowsBelowTurns", Replace("\"turns\": 5, \"throws\": 8", "\"turns\": 5, \"throws\": 4"),
     At(TCode::ThrowsUnderTurns, 36, "statistics/players/0/throws",
        Where(TOwner::PlayerStatistics, 1))},
    {"OvertakeNotPaid",
     Both(Replace("{ \"player\": 3, \"kind\": \"bank\", \"total\": 300 },\n", ""),
          Replace("{ \"player\": 1, \"kind\": \"bank\", \"total\": 60 },\n",
                  "{ \"player\": 1, \"kind\": \"bank\", \"total\": 60 },\n"
                  "            { \"player\": 3, \"kind\": \"bank\", \"total\": 300 },\n")),
     At(TCode::OvertakeUnpaid, 42, "statistics/changes/1", Where(TOwner::Change, 2),
        {3, 0, 300, 1, 60, 50})},
    {"OvertakenWithoutABank",
     Both(Replace("\"kind\": \"three minuses\"", "\"kind\": \"overtaken\""),
          Replace("\"threeMinusLosses\": 1, \"overtakenLosses\": 0",
                  "\"threeMinusLosses\": 0, \"overtakenLosses\": 1")),
     At(TCode::OvertakenUnpassed, 44, "statistics/changes/3/kind", Where(TOwner::Change, 4), {3})},
    {"ChangeMissing",
     Replace(",\n            { \"player\": 3, \"kind\": \"three minuses\", \"total\": 250 }", ""),
     At(TCode::ChangesMissTotals, 40, "statistics/changes", Where(TOwner::Statistics), {1, 2, 3})},
    {"MoreMinusesThanZeroThrows",
     Replace("\"zeroThrows\": 3, \"minuses\": 2", "\"zeroThrows\": 3, \"minuses\": 4"),
     At(TCode::MinusesOverZeroThrows, 36, "statistics/players/0/minuses",
        Where(TOwner::PlayerStatistics, 1))},
    {"LossWhereTheTotalRose",
     Replace("{ \"player\": 1, \"kind\": \"bank\", \"total\": 110 }",
             "{ \"player\": 1, \"kind\": \"loss\", \"total\": 110 }"),
     At(TCode::LossWhereTotalRose, 43, "statistics/changes/2/kind", Where(TOwner::Change, 3),
        {1, 60, 110})},
};

INSTANTIATE_TEST_SUITE_P(Statistics, BadGameStats, ::testing::ValuesIn(BadStatistics), CaseName);

TEST(BadGameFile, EveryCutOfTheExampleIsRefusedWithTheLineItEndsOn) {
    // The bound leaves out the cut that drops only the last byte: if that byte is a line break,
    // the text left is still whole JSON.
    for (qsizetype size = 0; size + 1 < SampleGameText.size(); size += 10) {
        SCOPED_TRACE("cut after " + std::to_string(size) + " bytes");
        const QByteArray cut = SampleGameText.first(size);
        const TGameRead read = ParseGameText(cut);
        EXPECT_FALSE(read.Game);
        // An empty text has a fault of its own, without a line, and is not reported as a JSON
        // error.
        if (size == 0) {
            EXPECT_EQ(read.Fault, At(TCode::Empty, 0, ""));
        } else {
            // ASSERT ends the test when there is no fault, since the checks after it read through
            // the optional.
            ASSERT_TRUE(read.Fault);
            EXPECT_EQ(read.Fault->Code, TCode::NotJson) << FactsOf(read);
            EXPECT_EQ(read.Fault->Line, cut.count('\n') + 1);
            EXPECT_NE(read.Fault->ParseError, QJsonParseError::NoError);
        }
    }
}

TEST(BadGameFile, BinaryGarbageIsRefusedAsUnreadable) {
    // A fixed seed gives the same bytes on every run, so a failure can be repeated.
    std::mt19937 random(2026);
    for (int round = 0; round < 20; ++round) {
        QByteArray garbage(4096, '\0');
        for (char& byte : garbage) {
            // A draw has 32 bits and the cast keeps the lowest 8, so any byte value can come up,
            // zeros and line breaks among them.
            byte = static_cast<char>(random());
        }
        const TGameRead read = ParseGameText(garbage);
        EXPECT_FALSE(read.Game);
        ASSERT_TRUE(read.Fault);
        EXPECT_EQ(read.Fault->Code, TCode::NotJson) << FactsOf(read);
        // The line depends on where the bytes stop being JSON, so the test asks only that there is
        // one.
        EXPECT_GT(read.Fault->Line, 0);
        EXPECT_NE(read.Fault->ParseError, QJsonParseError::NoError);
    }
}

class BadGameFileOnDisk : public ::testing::Test {
protected:
    // GoogleTest makes a new fixture for each test, so each gets an empty folder of its own,
    // removed with its files when the test ends.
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
    EXPECT_EQ(read.Fault, WithText(At(TCode::TooBig, 0, "", {}, {52428800}), name));
}

// Opening a folder as a file fails in the system, so the fault holds the system's reason after the
// path; the expected text has that reason in English.
TEST_F(BadGameFileOnDisk, AFolderIsRefused) {
    const TGameRead read = ReadGameFile(folder.path());
    EXPECT_FALSE(read.Game);
    EXPECT_EQ(
        read.Fault,
        WithText(At(TCode::SystemRead, 0, ""),
                 QStringLiteral("Cannot open file \"%1\". Is a directory").arg(folder.path())));
}

// A file that is not there has a code of its own, apart from other read errors, and the fault
// carries its name.
TEST_F(BadGameFileOnDisk, AMissingFileIsRefused) {
    const QString name = folder.filePath("gone.jorvalen");
    const TGameRead read = ReadGameFile(name);
    EXPECT_FALSE(read.Game);
    EXPECT_EQ(read.Fault, WithText(At(TCode::Missing, 0, ""), name));
}

TEST_F(BadGameFileOnDisk, ABadFileOnDiskGivesTheFaultOfItsText) {
    const QString name = folder.filePath("bad.jorvalen");
    QFile file(name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // A copy is changed, so the example stays as it is for the other tests.
    file.write(QByteArray(SampleGameText).replace("{ \"value\": 2,", "{ \"value\": 9,"));
    // Closing writes out what QFile still buffers; ReadGameFile opens the file by name and would
    // miss it.
    file.close();
    const TGameRead read = ReadGameFile(name);
    EXPECT_FALSE(read.Game);
    // The same fault as CardValueNine gives for a text in memory: reading from disk adds no file
    // name to it.
    EXPECT_EQ(
        read.Fault,
        BreakingRules(At(TCode::Rules, 30, "hand/2/value"),
                      {TSnapshotFaultCode::CardValue, TSnapshotPart::CardValue, 0, 3, {9}, ""}));
}

} // namespace
