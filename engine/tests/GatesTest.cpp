/*
 * Checks how a pot is judged against the total a player stands at, and the queries that describe
 * that standing. StartAt puts player 1 of the shared game at a total, then SubmitScore, InGate,
 * GetStatusText, Outscores or MorePointsNeeded is asked about it. The tables sit on the edges of
 * the bands, where a change of one comparison would show.
 */
#include "engine/GameSyst.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Starts a two-player game with player 1 standing at `total`.
void StartAt(std::int32_t total) {
    // The total goes in through AddScore, not SubmitScore, so a player can be placed inside a gate
    // that a bank could not end in. For a total of 0 nothing is added and the ledger stays empty.
    NewGame(2, TPlayerNames{});
    if (total != 0) {
        AddScore(1, total);
    }
}

// One row: where player 1 stands, the pot offered, and the code SubmitScore must return.
struct BankCase {
    std::int32_t total;
    std::int32_t points;
    std::int32_t result;
};

class Banking : public ::testing::TestWithParam<BankCase> {};

} // namespace

TEST_P(Banking, GateRulesDecideAndOnlyAcceptedPotsAreRecorded) {
    const BankCase& c = GetParam();
    StartAt(c.total);
    // Set after StartAt, because the positive points given there clear the minuses. Starting from
    // 2 makes both outcomes visible: 0 after an accepted pot, still 2 after a refused one.
    GameState.Minuses[1] = 2;
    const std::int32_t entriesBefore = GameState.ScoreCount[1];

    EXPECT_EQ(SubmitScore(c.points, 1), c.result);

    const bool banked = c.result == SubmitOk || c.result == SubmitWin;
    EXPECT_EQ(GetScore(1), banked ? c.total + c.points : c.total);
    EXPECT_EQ(GameState.ScoreCount[1], entriesBefore + (banked ? 1 : 0));
    EXPECT_EQ(GameState.Minuses[1], banked ? 0 : 2);
}

// The place where the pot lands matters as much as where it starts: 650 + 260 = 910 ends in the
// Final gate and is refused, while 650 + 290 = 940 hits the exception and banks. From 0 that
// exception does not help, so a pot of 940 is refused.
INSTANTIATE_TEST_SUITE_P(FromEachBand, Banking,
                         ::testing::Values(
                             // Starting gate
                             BankCase{0, 45, SubmitStartingGate}, BankCase{0, 50, SubmitOk},
                             BankCase{0, 250, SubmitStartingGate},
                             BankCase{0, 940, SubmitStartingGate}, BankCase{0, 960, SubmitOver940},
                             BankCase{0, 1000, SubmitWin}, BankCase{30, 20, SubmitOk},
                             BankCase{0, 199, SubmitOk}, BankCase{0, 200, SubmitStartingGate},
                             BankCase{0, 599, SubmitOk}, BankCase{0, 600, SubmitStartingGate},
                             BankCase{0, 700, SubmitOk},
                             // Second, mid-way and final gates
                             BankCase{250, 49, SubmitStillInGate}, BankCase{250, 50, SubmitOk},
                             BankCase{650, 30, SubmitStillInGate}, BankCase{650, 50, SubmitOk},
                             BankCase{650, 260, SubmitStillInGate}, BankCase{650, 290, SubmitOk},
                             BankCase{200, 50, SubmitStillInGate}, BankCase{200, 100, SubmitOk},
                             BankCase{200, 740, SubmitOk}, BankCase{200, 750, SubmitOver940},
                             BankCase{900, 40, SubmitOk}, BankCase{900, 30, SubmitStillInGate},
                             BankCase{900, 60, SubmitOver940}, BankCase{900, 100, SubmitWin},
                             // Free scoring banks anything
                             BankCase{850, 120, SubmitOk}, BankCase{970, 20, SubmitOver940},
                             BankCase{970, 30, SubmitWin}, BankCase{880, 130, SubmitWin},
                             BankCase{300, 300, SubmitOk}, BankCase{50, 150, SubmitOk}),
                         [](const auto& info) {
                             // The test framework needs unique names within a suite, so a pair of
                             // total and pot may appear once in the table.
                             return "Total" + std::to_string(info.param.total) + "Pot" +
                                    std::to_string(info.param.points);
                         });

TEST(Submit, ZeroThrowCountsAMinusOnlyFromFifty) {
    for (const auto& [total, minuses] : {std::pair{0, 0}, {49, 0}, {50, 1}, {400, 1}}) {
        StartAt(total);
        const std::int32_t entries = GameState.ScoreCount[1];
        // A zero throw returns SubmitOk but adds no ledger entry, so the code alone does not tell
        // that points were recorded.
        EXPECT_EQ(SubmitScore(0, 1), SubmitOk);
        EXPECT_EQ(GameState.Minuses[1], minuses) << "total " << total;
        EXPECT_EQ(GameState.ScoreCount[1], entries) << "total " << total;
    }
}

TEST(Submit, PenaltyIsRecordedWhateverTheGate) {
    for (const std::int32_t total : {300, 250, 30}) {
        StartAt(total);
        GameState.Minuses[1] = 1;
        EXPECT_EQ(SubmitScore(-50, 1), SubmitOk);
        // Reads the last entry directly, because GetScore would turn the -20 that 30 - 50 leaves
        // into 0.
        EXPECT_EQ(GameState.Scores[1].At(GameState.ScoreCount[1]), total - 50);
        EXPECT_EQ(GameState.Minuses[1], 1);
    }
}

TEST(Gates, InGateBands) {
    const std::pair<std::int32_t, bool> cases[] = {
        {-10, true},  {0, true},    {49, true},   {50, false},  {199, false}, {200, true},
        {299, true},  {300, false}, {599, false}, {600, true},  {699, true},  {700, false},
        {899, false}, {900, true},  {999, true},  {1000, true}, {1001, false}};
    // The winning total of 1000 still counts as in a gate, although a bank that reaches it wins.
    for (const auto& [total, inGate] : cases) {
        EXPECT_EQ(InGate(total), inGate) << "total " << total;
    }
}

TEST(Gates, StatusTextNamesTheBand) {
    const std::pair<std::int32_t, std::string> cases[] = {
        {0, "Starting gate (%d)"},  {49, "Starting gate (%d)"}, {50, "Free Scoring (%d)"},
        {199, "Free Scoring (%d)"}, {200, "Second gate (%d)"},  {299, "Second gate (%d)"},
        {300, "Free Scoring (%d)"}, {600, "Mid-way gate (%d)"}, {699, "Mid-way gate (%d)"},
        {899, "Free Scoring (%d)"}, {900, "Final gate (%d)"},   {999, "Final gate (%d)"}};
    for (const auto& [total, text] : cases) {
        StartAt(total);
        // The text comes back with its %d still unfilled.
        EXPECT_EQ(GetStatusText(1), text) << "total " << total;
        EXPECT_EQ(PlayerInGate(1), InGate(total));
    }
}

TEST(Gates, OutscoresNeedsStrictlyBelowBeforeAndStrictlyAboveAfter) {
    const std::pair<std::int32_t, bool> cases[] = {{250, true}, {200, false}, {300, false}};
    for (const auto& [other, overtaken] : cases) {
        NewGame(2, TPlayerNames{});
        AddScore(1, 200);
        AddScore(2, other);
        ASSERT_EQ(SubmitScore(100, 1), SubmitOk);
        // Asked after the bank, when player 1 already stands at 300; the 100 passed in leads back
        // to the 200 before it. An opponent at 250 lies strictly between, while 200 and 300 are
        // ties at either end.
        EXPECT_EQ(Outscores(1, 2, 100), overtaken) << "other at " << other;
    }
}

TEST(Gates, MorePointsNeededIsTheSmallestPotTopUpThatBanks) {
    struct Case {
        std::int32_t total, pot, more;
    };
    // The target is the nearest total that banks: 250 + 30 needs 20 to leave the gate at 300, and
    // 920 + 30 is already past 940, so it needs 50 to win at 1000.
    const Case cases[] = {{250, 30, 20}, {650, 260, 30}, {0, 30, 20}, {900, 30, 10},
                          {300, 10, 0},  {920, 30, 50},  {0, 960, 40}};
    for (const Case& c : cases) {
        StartAt(c.total);
        EXPECT_EQ(MorePointsNeeded(1, c.pot), c.more) << c.total << " + " << c.pot;
    }
}
