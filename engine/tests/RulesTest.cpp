// A rule set as a value: its check names the first field that is wrong, it is kept by key and
// read back unchanged, and a game played under it follows its numbers, not the designed ones.
#include "engine/TurnFlow.h"

#include "engine/testing/RuleSets.h"
#include "engine/testing/ScriptedDeal.h"

#include <gtest/gtest.h>

#include <functional>

TEST(Rules, EveryPresetAndTheTestSetsPassTheirCheck) {
    for (const auto& [name, rules] : TestRuleSets()) {
        EXPECT_EQ(CheckRules(rules), std::nullopt) << name;
    }
    // A default TRules is the designed set, which other tests rely on when they change one field
    // and expect that field to be named.
    EXPECT_TRUE(TRules{}.IsDesigned());
    EXPECT_EQ(RulesPresets().front().Rules, TRules::Designed());
}

// One broken rule set: Change spoils the designed rules, and Fault holds the field, the kind of
// fault, the value found and the limits it missed. The limits are 0 and 0 when the value is merely
// not a step.
struct BadRulesCase {
    const char* Name;
    std::function<void(TRules&)> Change;
    TRulesFault Fault;
};

class BadRules : public ::testing::TestWithParam<BadRulesCase> {};

TEST_P(BadRules, NameTheFirstFieldAtFault) {
    TRules rules;
    GetParam().Change(rules);
    // The whole fault is compared, so a right field with wrong limits still fails.
    EXPECT_EQ(CheckRules(rules), GetParam().Fault);
}

using K = TRulesFault::TKind;
using F = TRuleField;

// Limits follow from the other fields: the Mid-way gate may not begin below 300 because the Second
// gate ends at 299, and 995 is the last step before a win at 1000. The end of a gate lies one
// below a step, which is why 300 is refused there.
INSTANTIATE_TEST_SUITE_P(
    Fields, BadRules,
    ::testing::Values(BadRulesCase{"WinNotAStep",
                                   [](TRules& r) { r.WinningTotal = 1002; },
                                   {F::WinningTotal, K::NotAStep, 1002, 0, 0}},
                      BadRulesCase{"WinTooHigh",
                                   [](TRules& r) { r.WinningTotal = 5000; },
                                   {F::WinningTotal, K::OutOfRange, 5000, 100, 2000}},
                      BadRulesCase{"EntryZero",
                                   [](TRules& r) { r.EntryScore = 0; },
                                   {F::EntryScore, K::OutOfRange, 0, 5, 995}},
                      BadRulesCase{"SecondGateBelowEntry",
                                   [](TRules& r) { r.SecondGate.Low = 45; },
                                   {F::SecondGateLow, K::OutOfRange, 45, 50, 995}},
                      BadRulesCase{"SecondGateEndOnAStep",
                                   [](TRules& r) { r.SecondGate.High = 300; },
                                   {F::SecondGateHigh, K::NotAStep, 300, 0, 0}},
                      BadRulesCase{"GatesOverlap",
                                   [](TRules& r) { r.MidWayGate.Low = 295; },
                                   {F::MidWayGateLow, K::OutOfRange, 295, 300, 995}},
                      BadRulesCase{"FinalGateBeyondTheWin",
                                   [](TRules& r) {
                                       // With the Mid-way gate off, the lower limit for the Final
                                       // gate comes from the Second gate's end, 299 + 1 = 300, and
                                       // the upper one is the last step before 800. The exception
                                       // at 940 lies beyond this win as well, but the gate's start
                                       // is named first.
                                       r.WinningTotal = 800;
                                       r.MidWayGate.On = false;
                                   },
                                   {F::FinalGateLow, K::OutOfRange, 900, 300, 795}},
                      BadRulesCase{"ExceptionOutsideTheFinalGate",
                                   [](TRules& r) { r.FinalGateException = 880; },
                                   {F::FinalGateException, K::OutOfRange, 880, 900, 995}},
                      BadRulesCase{"NoMinusLimit",
                                   [](TRules& r) { r.MinusLimit = 0; },
                                   {F::MinusLimit, K::OutOfRange, 0, 1, 5}},
                      BadRulesCase{"PenaltyAtTheWin",
                                   [](TRules& r) { r.MinusPenalty = 1000; },
                                   {F::MinusPenalty, K::OutOfRange, 1000, 5, 995}},
                      BadRulesCase{"OvertakePenaltyNotAStep",
                                   [](TRules& r) { r.OvertakePenalty = 33; },
                                   {F::OvertakePenalty, K::NotAStep, 33, 0, 0}}),
    [](const auto& info) { return info.param.Name; });

// Each of the three values would be refused with its switch on: a limit of 0 is below 1, 1 is not
// a step, and 7 lies outside the Final gate.
TEST(Rules, ASwitchedOffPartIsNotChecked) {
    TRules rules;
    rules.MinusesCount = false;
    rules.MinusLimit = 0;
    rules.OvertakingCosts = false;
    rules.OvertakePenalty = 1;
    rules.FinalGateOn = false;
    rules.FinalGateException = 7;
    EXPECT_EQ(CheckRules(rules), std::nullopt);
}

TEST(Rules, AreKeptAsTextAndReadBackUnchanged) {
    for (const auto& [name, rules] : TestRuleSets()) {
        EXPECT_EQ(ParseRulesText(RulesText(rules)), rules) << name;
    }
    // The full text is pinned because kept games depend on it: a renamed key would be refused as
    // unknown when older text is read. Switches are written as 1 or 0, and the Final gate has no
    // key for its end.
    EXPECT_EQ(RulesText(TRules{}),
              "winningTotal=1000;entryScore=50;secondGate=1;secondGateLow=200;"
              "secondGateHigh=299;midWayGate=1;midWayGateLow=600;midWayGateHigh=699;finalGate=1;"
              "finalGateLow=900;finalGateException=940;minusesCount=1;minusLimit=3;"
              "minusPenalty=50;overtakingCosts=1;overtakePenalty=50");
    // Missing keys keep the designed numbers; unknown keys and bad switches are refused.
    EXPECT_EQ(ParseRulesText("winningTotal=500")->WinningTotal, 500);
    EXPECT_EQ(ParseRulesText(""), TRules{});
    // In turn: no equals sign, no value, letters after the digits, an unknown key, a switch that
    // is neither 0 nor 1, and a number too large for 32 bits.
    for (const char* bad : {"winningTotal", "winningTotal=", "winningTotal=5x", "colour=3",
                            "finalGate=2", "winningTotal=99999999999"}) {
        EXPECT_EQ(ParseRulesText(bad), std::nullopt) << bad;
    }
    EXPECT_NE(RulesKey(TRules{}), RulesKey(OddRules()));
    EXPECT_EQ(FindRulesPreset("quick")->Rules.WinningTotal, 500);
    // A set that matches no preset gives a null pointer, so callers have to test the result.
    EXPECT_EQ(PresetOf(OddRules()), nullptr);
}

TEST(Rules, BandsFollowTheRulesAndSwitchedOffGatesHoldNoTotal) {
    const TRules odd = OddRules();
    EXPECT_EQ(GateOf(odd, 95), TGate::Starting);
    EXPECT_EQ(GateOf(odd, 100), std::nullopt);
    EXPECT_EQ(GateOf(odd, 324), TGate::Second);
    EXPECT_EQ(GateOf(odd, 650), std::nullopt) << "the Mid-way gate is off";
    // The win under these rules is 1200, and that total still lies in the Final gate's band.
    EXPECT_EQ(GateOf(odd, 1200), TGate::Final);
    // In a gate, a bank may end only clear of the gates, or on the exception.
    EXPECT_EQ(BankVerdict(odd, 1000, 90), SubmitOk);
    // The code keeps its name under other rules: here the exception is 1090, so 1000 + 90 banks
    // and 1000 + 95 is over it.
    EXPECT_EQ(BankVerdict(odd, 1000, 95), SubmitOver940);
    EXPECT_EQ(BankVerdict(odd, 250, 50), SubmitStillInGate);
    EXPECT_EQ(BankVerdict(odd, 0, 95), SubmitStartingGate);
    // From the Starting gate the landing place picks the code: 95 is short of the entry score,
    // 1195 is past the exception, and 1200 wins.
    EXPECT_EQ(BankVerdict(odd, 0, 1195), SubmitOver940);
    EXPECT_EQ(BankVerdict(odd, 0, 1200), SubmitWin);

    // A Second gate that begins at the entry score: a player standing there is in it, and
    // judged by its rule, not by the Starting gate's.
    TRules adjoining;
    // The Second gate now runs from 50 to 299, with no free band between it and the Starting gate.
    adjoining.SecondGate.Low = adjoining.EntryScore;
    ASSERT_EQ(CheckRules(adjoining), std::nullopt);
    EXPECT_EQ(BankVerdict(adjoining, 50, 890), SubmitOk) << "onto the exception";
    EXPECT_EQ(BankVerdict(adjoining, 50, 50), SubmitStillInGate);
    // 45 + 5 = 50 reaches the entry score but lands in the Second gate, so it is refused, and with
    // the Starting gate's code because the player began there.
    EXPECT_EQ(BankVerdict(adjoining, 45, 5), SubmitStartingGate);

    const TRules& family = FindRulesPreset("family")->Rules;
    EXPECT_EQ(BankVerdict(family, 0, 45), SubmitStartingGate);
    EXPECT_EQ(BankVerdict(family, 0, 990), SubmitOk) << "no Final gate, no limit below the win";
    // 255 would still be inside the designed Second gate; this preset lets the player bank there.
    EXPECT_EQ(BankVerdict(family, 250, 5), SubmitOk);
    // Going from 100 to 300 passes the player at 200, which would cost that player points under
    // the designed rules.
    EXPECT_FALSE(OvertakeCosts(family, 100, 300, 200));
}

TEST(Rules, AGameUnderHouseRulesPaysItsOwnPenalties) {
    const TRules odd = OddRules();
    TGameState game;
    // The flow plays on the caller's state, so the totals and minuses set below are what its next
    // throw works on.
    TTurnFlow flow(game);
    ASSERT_TRUE(flow.Start(2, TPlayerNames{}, {}, odd));
    EXPECT_EQ(flow.Rules(), odd);
    AddScore(game, 1, 400);
    AddScore(game, 2, 1150);
    // Set after the points, which would clear it. One more zero throw reaches the limit of these
    // rules, so the player drops from 400 to 325 and the count starts again at 0.
    game.Minuses[1] = 1;
    ScriptedDeal deal{2, 3, 4, 6, 2};
    ASSERT_TRUE(flow.Throw());
    EXPECT_EQ(CurrentTotal(game, 1), 400 - odd.MinusPenalty) << "the second minus costs 75";
    EXPECT_EQ(game.Minuses[1], 0);

    deal.Add({1, 1, 1, 2, 3}); // 100 points, from inside the Final gate to past its win
    ASSERT_TRUE(flow.Throw());
    ASSERT_TRUE(flow.Bank());
    EXPECT_EQ(flow.Phase(), TPhase::GameWon) << "1250 wins a game to 1200";

    TTurnFlow refused;
    TRules broken = odd;
    broken.EntryScore = 0;
    // The refusal comes before a game exists, so the phase stays at NoGame.
    EXPECT_FALSE(refused.Start(2, TPlayerNames{}, {}, broken));
    EXPECT_EQ(refused.Phase(), TPhase::NoGame);
}

TEST(Rules, ASnapshotKeepsItsRulesAndIsCheckedAgainstThem) {
    const TRules odd = OddRules();
    TTurnFlow flow;
    ASSERT_TRUE(flow.Start(2, TPlayerNames{}, {}, odd));
    // Game() hands out a const reference, so the cast is needed to write an entry into the flow's
    // ledger.
    AddScore(const_cast<TGameState&>(flow.Game()), 1, 150);
    TGameSnapshot snapshot = *flow.Snapshot();
    EXPECT_EQ(snapshot.Rules, odd);
    EXPECT_EQ(CheckSnapshot(snapshot), std::nullopt);
    // 150 then 75 is the 75-point minus penalty under these rules, and no step of the designed.
    snapshot.Players[0].Totals.push_back(75);
    EXPECT_EQ(CheckSnapshot(snapshot), std::nullopt);
    // The same ledger no longer fits, since a fall of 75 is not the designed penalty of 50.
    snapshot.Rules = TRules{};
    EXPECT_EQ(CheckSnapshot(snapshot)->Code, TSnapshotFaultCode::TotalNoStep);
    snapshot.Rules.WinningTotal = 7;
    // The ledger still holds the step that does not fit, yet the rules are named: they are judged
    // first, as the totals have no meaning under a broken set.
    EXPECT_EQ(CheckSnapshot(snapshot)->Code, TSnapshotFaultCode::BadRules);

    TTurnFlow restored;
    // With its own rules back the snapshot is sound again, and the restored flow takes them from
    // it rather than the designed ones.
    snapshot.Rules = odd;
    ASSERT_TRUE(restored.Restore(snapshot));
    EXPECT_EQ(restored.Rules(), odd);
}
