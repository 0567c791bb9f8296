// The words of every fault of a game file and of a game taken up: each code with its numbers and
// places gives exactly the English sentence the player reads, and a "%" read from a file is shown
// as it is, never taken for a place of a number.
#include "ui/text/GameFileText.h"
#include "ui/text/SnapshotText.h"

#include "engine/testing/BadSnapshots.h"
#include "engine/testing/SampleSnapshot.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

using TCode = TGameFileFaultCode;
using TOwner = TFileWhere::TOwner;

// Builds the place a fault points at. The parameters come as index, field, entry, because a field
// is given far more often than an entry, while TFileWhere itself takes index, entry, field.
// Where(TOwner::Total, 1, "", 2) therefore becomes "total 2 of player 1", and
// Where(TOwner::DecisionChoice, 1, "odds", 2) speaks of choice 2 of turn 1. Index and entry are
// worded as given, with nothing added to them.
TFileWhere Where(TOwner owner, int index = 0, const char* field = "", int entry = 0) {
    return TFileWhere{owner, index, entry, QString::fromUtf8(field)};
}

// Base of the other builders: it sets what a sentence is mostly made from and leaves Text,
// Choices, Value, Found, Expected, ParseError and Rules at their defaults for the others to fill
// in.
TGameFileFault Fault(TCode code, int line, TFileWhere where = {},
                     std::vector<std::int64_t> numbers = {}) {
    TGameFileFault fault;
    fault.Code = code;
    // A line of 0 stands for a fault with no place in the file. Its sentence then starts without
    // "line N: ", as with "the file is empty".
    fault.Line = line;
    fault.Where = std::move(where);
    // The meaning of each number hangs on its position, and the order differs by code. OutOfRange
    // takes the value found, the lowest and the highest, so {-5, 0, 10000000} reads "is -5, not 0
    // to 10000000". ChangesMissTotals with {1, 2, 3} reads "1 of the 2 totals of player 3".
    // TurnStartNotLeft with {100, 360, 4, 50, 360} gives the two totals found, the earlier turn,
    // then the two totals it left. Swapping two entries still compiles but changes the sentence.
    fault.Numbers = std::move(numbers);
    return fault;
}

// Takes the fault by value and returns the changed copy, so it can wrap a call of Fault or a
// ready-made fault such as UnknownName() without touching anything shared. What Text holds depends
// on the code: a path for Missing, a field name for FieldTwice, the value read for UnknownName, a
// whole system sentence for SystemRead.
TGameFileFault WithText(TGameFileFault fault, const char* text) {
    fault.Text = QString::fromUtf8(text);
    return fault;
}

// Builds a value of the wrong JSON type. The sentence names the place, then the type found, then
// the kind wanted: Null against Text at "phase" gives "\"phase\" is null, not text".
TGameFileFault Kind(TFileWhere where, QJsonValue::Type found, TFileValueKind expected) {
    TGameFileFault fault = Fault(TCode::WrongKind, 9, std::move(where));
    fault.Found = found;
    fault.Expected = expected;
    return fault;
}

// For faults about a JSON number that cannot be taken as a whole number of the game. The line is
// fixed at 26.
TGameFileFault Number(TCode code, TFileWhere where, double value) {
    TGameFileFault fault = Fault(code, 26, std::move(where));
    // The value stays a double, because Numbers holds 64-bit integers and could carry neither 2.5
    // nor 1e300. The rows pin how it is printed: 2.5 stays short, 1e300 shows 17 significant
    // digits as 1.0000000000000001e+300, and 4294967406 is written out in full. That last one is
    // 2^32 + 110, which would look like a plain 110 if it were cut to 32 bits.
    fault.Value = value;
    return fault;
}

TGameFileFault OfRules(TCode code, int line, TSnapshotFault rules) {
    TGameFileFault fault = Fault(code, line);
    fault.Rules = std::move(rules);
    return fault;
}

// One row of the table: a fault and the sentence it must give.
struct FaultWords {
    // Becomes part of the test's name, so it must be unique within the table and hold only
    // letters, digits and underscores, or GoogleTest rejects the suite.
    const char* Name;
    TGameFileFault Fault;
    const char* Text;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// FaultWords. A failing case then shows the row's name rather than a dump of the struct's bytes.
void PrintTo(const FaultWords& words, std::ostream* out) {
    *out << words.Name;
}

// A separate function because the parser's error is a field that Fault does not set.
TGameFileFault GameFileNotJson() {
    TGameFileFault fault = Fault(TCode::NotJson, 4);
    // The reason in brackets, "unterminated object", follows from this parser code; Text stays
    // empty.
    fault.ParseError = QJsonParseError::UnterminatedObject;
    return fault;
}

// Two choices are joined by a bare "or", with no comma. The function is used twice: once as it is,
// and once with Text replaced by "%2 %1" to show that the choices and the place stay put around a
// value full of percent signs.
TGameFileFault UnknownName() {
    TGameFileFault fault =
        WithText(Fault(TCode::UnknownName, 25, Where(TOwner::Game, 0, "phase")), "won");
    fault.Choices = {"turn begins", "pot pending"};
    return fault;
}

// Four choices show the longer form of the list: commas between the first three and "or" before
// the last. It also names a field of a numbered player, where UnknownName names one of the game
// itself.
TGameFileFault UnknownPlayedBy() {
    TGameFileFault fault = WithText(
        Fault(TCode::UnknownName, 13, Where(TOwner::Player, 2, "playedBy")), "computer (great)");
    fault.Choices = {"person", "computer (easy)", "computer (good)", "computer (expert)"};
    return fault;
}

// Reads as card 3 with the value 9: the position comes from the fourth member and the value found
// from the numbers. Both rule faults must be defined above Words, which copies them while it is
// being initialized; within one file, objects like these are initialized in the order they are
// written.
const TSnapshotFault CardNine{
    TSnapshotFaultCode::CardValue, TSnapshotPart::CardValue, 0, 3, {9}, ""};
// Here the third member is in use as well: player 2, total 9999, and a limit of 10000 in the
// numbers. The position is worded as it stands, so the sentence says "total 9999 of player 2".
const TSnapshotFault TooManyTotalsOfTwo{
    TSnapshotFaultCode::TooManyTotals, TSnapshotPart::Totals, 2, 9999, {10000}, ""};

// Every code, each once at least, and every kind of place a fault names.
const FaultWords Words[] = {
    {"Missing", WithText(Fault(TCode::Missing, 0), "/g/a.jorvalen"),
     "\"/g/a.jorvalen\" does not exist"},
    {"TooBig", WithText(Fault(TCode::TooBig, 0, {}, {52428800}), "/g/a.jorvalen"),
     "\"/g/a.jorvalen\" is 52428800 bytes long, but a game file holds at most 1 MiB"},
    {"SystemRead", WithText(Fault(TCode::SystemRead, 0), "Cannot open file \"g\". Is a directory"),
     "Cannot open file \"g\". Is a directory"},
    {"Empty", Fault(TCode::Empty, 0), "the file is empty"},
    {"NotJson", GameFileNotJson(), "line 4: this is not readable JSON (unterminated object)"},
    {"NoObject", Fault(TCode::NoObject, 1),
     "line 1: this is not a Jorvalen game file: it holds no JSON object"},
    {"FieldTwice", WithText(Fault(TCode::FieldTwice, 27), "pot"),
     "line 27: the field \"pot\" is given twice"},
    {"NoFormat", Fault(TCode::NoFormat, 1),
     "line 1: this is not a Jorvalen game file: it names no \"format\""},
    {"OtherFormat",
     WithText(Fault(TCode::OtherFormat, 2, Where(TOwner::Game, 0, "format")), "Jorvalen settings"),
     "line 2: this is not a Jorvalen game file: its format is \"Jorvalen settings\", not "
     "\"Jorvalen game\""},
    {"UnknownVersion", Fault(TCode::UnknownVersion, 3, Where(TOwner::Game, 0, "version"), {2}),
     "line 3: version 2 of the game file is not known: this program reads version 1"},
    {"NoFieldOfTheGame", Fault(TCode::NoField, 1, Where(TOwner::Game, 0, "version")),
     "line 1: the game has no \"version\""},
    {"NoFieldOfAPlayer", Fault(TCode::NoField, 11, Where(TOwner::Player, 2, "name")),
     "line 11: player 2 has no \"name\""},
    {"NoFieldOfACard", Fault(TCode::NoField, 30, Where(TOwner::Card, 3, "value")),
     "line 30: card 3 has no \"value\""},
    {"NoFieldOfTheStatistics", Fault(TCode::NoField, 34, Where(TOwner::Statistics, 0, "changes")),
     "line 34: the \"statistics\" has no \"changes\""},
    {"NoFieldOfAPlayersStatistics",
     Fault(TCode::NoField, 38, Where(TOwner::PlayerStatistics, 3, "bestTurn")),
     "line 38: the statistics of player 3 has no \"bestTurn\""},
    {"NoFieldOfAChange", Fault(TCode::NoField, 41, Where(TOwner::Change, 1, "kind")),
     "line 41: change 1 of the statistics has no \"kind\""},
    {"UnknownField", Fault(TCode::UnknownField, 28, Where(TOwner::Card, 1, "face")),
     "line 28: card 1 has a field \"face\" that a game file does not have"},
    {"UnknownFieldOfTheStatistics",
     Fault(TCode::UnknownField, 35, Where(TOwner::Statistics, 0, "odds")),
     "line 35: the \"statistics\" has a field \"odds\" that a game file does not have"},
    {"NullForText", Kind(Where(TOwner::Game, 0, "phase"), QJsonValue::Null, TFileValueKind::Text),
     "line 9: \"phase\" is null, not text"},
    {"BooleanForANumber",
     Kind(Where(TOwner::Game, 0, "pot"), QJsonValue::Bool, TFileValueKind::WholeNumber),
     "line 9: \"pot\" is true or false, not a whole number"},
    {"NumberForText",
     Kind(Where(TOwner::Game, 0, "format"), QJsonValue::Double, TFileValueKind::Text),
     "line 9: \"format\" is a number, not text"},
    {"TextForAList",
     Kind(Where(TOwner::Player, 1, "totals"), QJsonValue::String, TFileValueKind::List),
     "line 9: \"totals\" of player 1 is text, not a list"},
    {"ListForText", Kind(Where(TOwner::Player, 2, "name"), QJsonValue::Array, TFileValueKind::Text),
     "line 9: \"name\" of player 2 is a list, not text"},
    {"ObjectForANumber",
     Kind(Where(TOwner::Player, 1, "minuses"), QJsonValue::Object, TFileValueKind::WholeNumber),
     "line 9: \"minuses\" of player 1 is an object, not a whole number"},
    {"NumberForAnObject", Kind(Where(TOwner::Card, 4), QJsonValue::Double, TFileValueKind::Object),
     "line 9: card 4 is a number, not an object"},
    {"TextForATotal",
     Kind(Where(TOwner::Total, 1, "", 2), QJsonValue::String, TFileValueKind::WholeNumber),
     "line 9: total 2 of player 1 is text, not a whole number"},
    {"NumberForTheStatistics",
     Kind(Where(TOwner::Game, 0, "statistics"), QJsonValue::Double, TFileValueKind::Object),
     "line 9: \"statistics\" is a number, not an object"},
    {"TextForAPlayersStatistics",
     Kind(Where(TOwner::PlayerStatistics, 2), QJsonValue::String, TFileValueKind::Object),
     "line 9: the statistics of player 2 is text, not an object"},
    {"ListForAChange", Kind(Where(TOwner::Change, 3), QJsonValue::Array, TFileValueKind::Object),
     "line 9: change 3 of the statistics is a list, not an object"},
    {"ObjectForTheStatisticsPlayers",
     Kind(Where(TOwner::Statistics, 0, "players"), QJsonValue::Object, TFileValueKind::List),
     "line 9: \"players\" of the statistics is an object, not a list"},
    {"NotWhole", Number(TCode::NotWhole, Where(TOwner::Card, 3, "value"), 2.5),
     "line 26: \"value\" of card 3 is 2.5, not a whole number"},
    {"FarBeyond", Number(TCode::FarBeyond, Where(TOwner::Game, 0, "version"), 1e300),
     "line 26: \"version\" is 1.0000000000000001e+300, far beyond any number of a game"},
    {"FarBeyondATotal", Number(TCode::FarBeyond, Where(TOwner::Total, 1, "", 2), 4294967406.0),
     "line 26: total 2 of player 1 is 4294967406, far beyond any number of a game"},
    {"UnknownName", UnknownName(),
     "line 25: \"phase\" is \"won\", not \"turn begins\" or \"pot pending\""},
    {"UnknownNameOfFour", UnknownPlayedBy(),
     "line 13: \"playedBy\" of player 2 is \"computer (great)\", not \"person\", \"computer "
     "(easy)\", \"computer (good)\" or \"computer (expert)\""},
    {"OutOfRange",
     Fault(TCode::OutOfRange, 37, Where(TOwner::PlayerStatistics, 2, "bestTurn"),
           {-5, 0, 10000000}),
     "line 37: \"bestTurn\" of the statistics of player 2 is -5, not 0 to 10000000"},
    {"OutOfRangeOfAChange",
     Fault(TCode::OutOfRange, 41, Where(TOwner::Change, 1, "player"), {4, 1, 3}),
     "line 41: \"player\" of change 1 of the statistics is 4, not 1 to 3"},
    {"HandSize", Fault(TCode::HandSize, 27, Where(TOwner::Game, 0, "hand"), {4, 5}),
     "line 27: the hand holds 4 cards, not 5"},
    {"Rules", OfRules(TCode::Rules, 30, CardNine), "line 30: card 3 has the value 9, not 1 to 6"},
    {"StatsPlayers", Fault(TCode::StatsPlayers, 35, Where(TOwner::Statistics), {2, 3}),
     "line 35: the statistics count 2 players, but the game has 3"},
    {"ZeroThrowsOverThrows",
     Fault(TCode::ZeroThrowsOverThrows, 37, Where(TOwner::PlayerStatistics, 2)),
     "line 37: the statistics of player 2: more zero throws than throws"},
    {"MinusesOverZeroThrows",
     Fault(TCode::MinusesOverZeroThrows, 37, Where(TOwner::PlayerStatistics, 2)),
     "line 37: the statistics of player 2: more minuses than zero throws"},
    {"BestTurnOverBanked", Fault(TCode::BestTurnOverBanked, 36, Where(TOwner::PlayerStatistics, 1)),
     "line 36: the statistics of player 1: a best turn above all the points banked"},
    {"ThrowsUnderTurns", Fault(TCode::ThrowsUnderTurns, 36, Where(TOwner::PlayerStatistics, 1)),
     "line 36: the statistics of player 1: fewer throws than turns"},
    {"ChangeOffLedger", Fault(TCode::ChangeOffLedger, 43, Where(TOwner::Change, 3), {1}),
     "line 43: change 3 of the statistics does not follow the totals of player 1"},
    {"BankWhereTotalFell",
     Fault(TCode::BankWhereTotalFell, 44, Where(TOwner::Change, 4), {3, 300, 250}),
     "line 44: change 4 of the statistics is a bank, but the total of player 3 went from 300 to "
     "250"},
    {"LossWhereTotalRose",
     Fault(TCode::LossWhereTotalRose, 44, Where(TOwner::Change, 4), {3, 250, 300}),
     "line 44: change 4 of the statistics is a loss, but the total of player 3 went from 250 to "
     "300"},
    {"ChangesMissTotals", Fault(TCode::ChangesMissTotals, 40, Where(TOwner::Statistics), {1, 2, 3}),
     "line 40: the statistics hold 1 of the 2 totals of player 3"},
    {"CountNotFromChanges",
     Fault(TCode::CountNotFromChanges, 36, Where(TOwner::PlayerStatistics, 1, "banks"), {3, 2}),
     "line 36: \"banks\" of the statistics of player 1 is 3, but its changes give 2"},
    {"TurnsNotFromChanges",
     Fault(TCode::TurnsNotFromChanges, 38, Where(TOwner::PlayerStatistics, 3, "turns"),
           {0, 1, 3, 4}),
     "line 38: \"turns\" of the statistics of player 3 is 0, but its 1 banks and 3 zero throws "
     "ended 4 turns"},
    {"OvertakenUnpassed", Fault(TCode::OvertakenUnpassed, 44, Where(TOwner::Change, 4), {3}),
     "line 44: change 4 of the statistics is a loss for being overtaken, but no bank just before "
     "it passed player 3"},
    {"OvertakeUnpaid",
     Fault(TCode::OvertakeUnpaid, 42, Where(TOwner::Change, 2), {3, 0, 300, 1, 60, 50}),
     "line 42: change 2 of the statistics takes player 3 from 0 to 300, past player 1 at 60, but "
     "player 1 does not lose 50 points right after it"},
    // The house rules of the game.
    {"UnknownFieldOfTheRules", Fault(TCode::UnknownField, 4, Where(TOwner::Rules, 0, "winTotal")),
     "line 4: the \"rules\" has a field \"winTotal\" that a game file does not have"},
    {"SwitchOfTheRulesOutOfRange",
     Fault(TCode::OutOfRange, 6, Where(TOwner::Rules, 0, "minusesCount"), {2, 0, 1}),
     "line 6: \"minusesCount\" of the rules is 2, not 0 to 1"},
    // The decisions beside a two-player game, and the places within them.
    {"NoFieldOfATurn", Fault(TCode::NoField, 29, Where(TOwner::DecisionTurn, 1, "choices")),
     "line 29: turn 1 of the decisions has no \"choices\""},
    {"TextForANumberOfATurn",
     Kind(Where(TOwner::DecisionTurn, 2, "minuses", 1), QJsonValue::String,
          TFileValueKind::WholeNumber),
     "line 9: number 1 of \"minuses\" of turn 2 of the decisions is text, not a whole number"},
    {"UnknownFieldOfAChoice",
     Fault(TCode::UnknownField, 30, Where(TOwner::DecisionChoice, 1, "odds", 2)),
     "line 30: choice 2 of turn 1 of the decisions has a field \"odds\" that a game file does not "
     "have"},
    {"DecisionsNotOfTwo",
     Fault(TCode::DecisionsNotOfTwo, 34, Where(TOwner::Game, 0, "decisions"), {3}),
     "line 34: the game has 3 players, but decisions are kept for two-player games only"},
    {"NoDecisionTurn", Fault(TCode::NoDecisionTurn, 28, Where(TOwner::Game, 0, "decisions")),
     "line 28: the \"decisions\" hold no turn, not even the one in play"},
    {"TooManyDecisionTurns",
     Fault(TCode::TooManyDecisionTurns, 1030, Where(TOwner::DecisionTurn, 1001), {1000}),
     "line 1030: turn 1001 of the decisions is one more than the 1000 turns a game file keeps"},
    {"TooManyChoices",
     Fault(TCode::TooManyChoices, 2100, Where(TOwner::DecisionChoice, 400, "", 3), {2000}),
     "line 2100: choice 3 of turn 400 of the decisions is one more than the 2000 choices a game "
     "file keeps"},
    {"TurnPlayerNotOfTwo",
     Fault(TCode::TurnPlayerNotOfTwo, 29, Where(TOwner::DecisionTurn, 1, "player"), {3}),
     "line 29: \"player\" of turn 1 of the decisions is 3, not 1 or 2"},
    {"NotOnePerSeat",
     Fault(TCode::NotOnePerSeat, 29, Where(TOwner::DecisionTurn, 1, "totals"), {3}),
     "line 29: \"totals\" of turn 1 of the decisions holds 3 numbers, not one for each of the 2 "
     "players"},
    {"PotNoTurnLeaves",
     Fault(TCode::PotNoTurnLeaves, 37, Where(TOwner::DecisionChoice, 3, "pot", 1), {20, 4}),
     "line 37: \"pot\" of choice 1 of turn 3 of the decisions is 20, a pot that no turn leaves "
     "with 4 free cards"},
    {"FirstTurnOffLedger",
     Fault(TCode::FirstTurnOffLedger, 29, Where(TOwner::DecisionTurn, 1), {1, 0}),
     "line 29: turn 1 of the decisions begins with player 1 at 0, which the totals of player 1 "
     "do not lead on from"},
    {"TurnOffLedger", Fault(TCode::TurnOffLedger, 33, Where(TOwner::DecisionTurn, 2), {2, 60, 70}),
     "line 33: turn 2 of the decisions leaves player 2 at 60, but the totals of player 2 give 70"},
    {"TurnOutOfOrder", Fault(TCode::TurnOutOfOrder, 39, Where(TOwner::DecisionTurn, 4), {1, 1}),
     "line 39: turn 4 of the decisions is player 1's, but player 1 played the turn before it"},
    {"TurnStartNotLeft",
     Fault(TCode::TurnStartNotLeft, 42, Where(TOwner::DecisionTurn, 5, "totals"),
           {100, 360, 4, 50, 360}),
     "line 42: turn 5 of the decisions begins with totals 100 and 360, but turn 4 left them at 50 "
     "and 360"},
    {"MinusCountOutOfRange",
     Fault(TCode::MinusCountOutOfRange, 29, Where(TOwner::DecisionTurn, 1), {2, 3, 2}),
     "line 29: turn 1 of the decisions gives player 2 a minus count of 3, not 0 to 2"},
    {"PotNotGrown",
     Fault(TCode::PotNotGrown, 31, Where(TOwner::DecisionChoice, 1, "", 2), {45, 50}),
     "line 31: choice 2 of turn 1 of the decisions has a pot of 45, but the throw before it left "
     "50"},
    {"ChoiceAfterBank", Fault(TCode::ChoiceAfterBank, 32, Where(TOwner::DecisionChoice, 1, "", 3)),
     "line 32: choice 3 of turn 1 of the decisions follows a bank that ended the turn"},
    {"BankThatWins",
     Fault(TCode::BankThatWins, 34, Where(TOwner::DecisionChoice, 2, "", 1), {300, 900}),
     "line 34: choice 1 of turn 2 of the decisions adds 300 points to 900, which wins, but the "
     "game goes on"},
    {"BankWithTurnGoingOn",
     Fault(TCode::BankWithTurnGoingOn, 44, Where(TOwner::DecisionChoice, 6, "", 1), {100, 50}),
     "line 44: choice 1 of turn 6 of the decisions adds 100 points to 50, but the turn goes on"},
    {"BankRefused", Fault(TCode::BankRefused, 34, Where(TOwner::DecisionChoice, 2, "", 1), {40, 0}),
     "line 34: choice 1 of turn 2 of the decisions adds 40 points to 0, which the gates refuse"},
    {"LastTurnNotToMove",
     Fault(TCode::LastTurnNotToMove, 42, Where(TOwner::DecisionTurn, 5), {1, 2}),
     "line 42: turn 5 of the decisions, the last, is player 1's, but player 2 is to move"},
    {"LastTurnOffGame",
     Fault(TCode::LastTurnOffGame, 42, Where(TOwner::DecisionTurn, 6), {1, 50, 2, 50, 1}),
     "line 42: turn 6 of the decisions, the last, has player 1 at 50 with 2 minuses, but the game "
     "has 50 with 1"},
    {"MinusesBeforeGate",
     Fault(TCode::MinusesBeforeGate, 29, Where(TOwner::DecisionTurn, 1, "minuses"), {1, 2, 50}),
     "line 29: \"minuses\" of turn 1 of the decisions gives player 1 2 minuses, but the totals "
     "before it never reached 50, where minuses begin"},
    {"FreeCardsNotFewer",
     Fault(TCode::FreeCardsNotFewer, 31, Where(TOwner::DecisionChoice, 1, "freeCards", 2), {2, 1}),
     "line 31: \"freeCards\" of choice 2 of turn 1 of the decisions is 2, but the throw before it "
     "had 1: a throw that scores holds at least one more card, or frees all five"},
    {"StatsUnderDecisions",
     Fault(TCode::StatsUnderDecisions, 31, Where(TOwner::PlayerStatistics, 2, "throws"), {3, 4}),
     "line 31: \"throws\" of the statistics of player 2 is 3, but the decisions record at least "
     "4"},
    {"HalfCharacter", Fault(TCode::HalfCharacter, 12, Where(TOwner::Player, 2, "name")),
     "line 12: \"name\" of player 2 holds half of a character (a lone surrogate), not text"},
    {"NotRemoved", WithText(Fault(TCode::NotRemoved, 0), "Read-only file system"),
     "the file cannot be removed (Read-only file system), and a game left there would be resumed "
     "a second time"},
    {"ThrowPastGamePot",
     Fault(TCode::ThrowPastGamePot, 44, Where(TOwner::DecisionChoice, 6, "", 1), {30, 20}),
     "line 44: choice 1 of turn 6 of the decisions throws at a pot of 30, but the game's pot is "
     "20"},
    {"NotKeepable", OfRules(TCode::NotKeepable, 0, TooManyTotalsOfTwo),
     "The game cannot be kept in a file: total 9999 of player 2 is one more than the 10000 totals "
     "a game holds"},
    {"GameTooBig", Fault(TCode::GameTooBig, 0, {}, {2000000}),
     "The game is 2000000 bytes long, but a game file holds at most 1 MiB"},
    {"SystemWrite",
     WithText(Fault(TCode::SystemWrite, 0), "Cannot create file \"g\". Permission denied"),
     "Cannot create file \"g\". Permission denied"},
    // What a file holds is shown as it is, a "%" and all.
    {"PercentInAnUnknownField", Fault(TCode::UnknownField, 5, Where(TOwner::Player, 1, "%1%2")),
     "line 5: player 1 has a field \"%1%2\" that a game file does not have"},
    {"PercentInAName", WithText(UnknownName(), "%2 %1"),
     "line 25: \"phase\" is \"%2 %1\", not \"turn begins\" or \"pot pending\""},
};

// The parameter is a whole row, so a row added to Words becomes a test of its own. The fixture
// needs no set-up, as a fault is plain data and wording it takes no game.
class GameFileWords : public ::testing::TestWithParam<FaultWords> {};

TEST_P(GameFileWords, AreTheSentenceThePlayerReads) {
    // The expected text is decoded from UTF-8 and compared whole, so a changed comma or quotation
    // mark fails as surely as a wrong number.
    EXPECT_EQ(GameFileFaultText(GetParam().Fault), QString::fromUtf8(GetParam().Text));
}

// The prefix puts these tests in the suite "Faults/GameFileWords". The plain TEST below shares the
// fixture's name but belongs to the suite "GameFileWords", so the two kinds do not clash. The
// lambda names each test after its row, which lets one sentence be picked out with a filter.
INSTANTIATE_TEST_SUITE_P(Faults, GameFileWords, ::testing::ValuesIn(Words),
                         [](const auto& info) { return std::string(info.param.Name); });

// Guards the table's completeness: the parameterized test can check only the rows that exist,
// while this one fails for a code that has none.
TEST(GameFileWords, EveryCodeIsWorded) {
    // A set, because several rows share a code, such as the many of WrongKind; what counts is
    // whether a code occurs, not how often.
    std::set<TCode> worded;
    for (const FaultWords& words : Words) {
        worded.insert(words.Fault.Code);
    }
    // Walks the codes by number, which relies on them running from 0 without gaps and on
    // SystemWrite being the last. A code added after SystemWrite has to replace it as the bound,
    // or this loop will not ask for its row.
    for (int code = 0; code <= static_cast<int>(TCode::SystemWrite); ++code) {
        // Printing the number tells which code lacks a row, since the loop has no name to show.
        EXPECT_TRUE(worded.count(static_cast<TCode>(code)) == 1) << "fault " << code;
    }
}

// The snapshots that break one rule each: the fault the check finds, in words.
class SnapshotWords : public ::testing::TestWithParam<BadSnapshot> {};

// Unlike the file faults above, which are built by hand, these are produced by CheckSnapshot. The
// test thus ties together the broken game, the fault found and its sentence.
TEST_P(SnapshotWords, AreTheSentenceThePlayerReads) {
    // Each case starts from a fresh sample, so a change made by one case cannot leak into the
    // next.
    TGameSnapshot game = SampleSnapshot();
    // Changes the local copy in place. The sample must pass the check before this, or the fault
    // found could be one the case did not cause.
    GetParam().Break(game);
    const std::optional<TSnapshotFault> fault = CheckSnapshot(game);
    // Stops here when no fault was found, because reading an empty optional on the next line would
    // be undefined.
    ASSERT_TRUE(fault);
    EXPECT_EQ(SnapshotFaultText(*fault), QString::fromUtf8(GetParam().Text));
}

// The cases come from the shared header, so a case added there is worded here with no further
// change. Their names are under the same limits as those of Words.
INSTANTIATE_TEST_SUITE_P(Faults, SnapshotWords, ::testing::ValuesIn(BadSnapshotCases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(SnapshotWords, EveryCodeIsWorded) {
    std::set<TSnapshotFaultCode> worded;
    for (const BadSnapshot& bad : BadSnapshotCases) {
        // Collects the code a case declares; no snapshot is broken or checked in this test.
        worded.insert(bad.Code);
    }
    // PotNotFromHeld serves as the last code here, as SystemWrite does for the file faults, and
    // must be moved in the same way when a code is added behind it.
    for (int code = 0; code <= static_cast<int>(TSnapshotFaultCode::PotNotFromHeld); ++code) {
        EXPECT_TRUE(worded.count(static_cast<TSnapshotFaultCode>(code)) == 1) << "fault " << code;
    }
}

TEST(SnapshotWords, ANameIsShownAsItIsWithAPercentSign) {
    TGameSnapshot game = SampleSnapshot();
    // At 12 characters the name is over the limit of 8, which brings it into the sentence. The
    // markers %1 to %3 are what QString::arg replaces: were the name put in first and another
    // number filled in afterwards, the name's own markers would be overwritten.
    game.Players[1].Name = "%1%2%3abcdef";
    const std::optional<TSnapshotFault> fault = CheckSnapshot(game);
    ASSERT_TRUE(fault);
    // The name must appear in full, and the limit of 8 must land in its own place behind it.
    EXPECT_EQ(SnapshotFaultText(*fault), "the name \"%1%2%3abcdef\" is longer than 8 characters");
}

} // namespace
