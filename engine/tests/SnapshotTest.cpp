// Keeping a game and taking it up again through the turn flow: games stopped at random moments
// come back identical and go on with the same events; snapshots that break a rule are refused
// with their fault, and the flow that refuses one stays as it was.
#include "engine/GameSnapshot.h"
#include "engine/TurnFlow.h"

#include "engine/testing/BadSnapshots.h"
#include "engine/testing/RandomGames.h"
#include "engine/testing/SampleSnapshot.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace {

// Reduces the reported events to their kinds, in order, for tests that care about the sequence and
// not the details.
std::vector<TFlowEventKind> KindsOf(const TTurnFlow& flow) {
    std::vector<TFlowEventKind> kinds;
    for (const TFlowEvent& event : flow.Events()) {
        kinds.push_back(event.Kind);
    }
    return kinds;
}

class SnapshotRoundTrip : public ::testing::TestWithParam<int> {};

TEST_P(SnapshotRoundTrip, GamesStoppedAnywhereComeBackAndGoOnAlike) {
    const int players = GetParam();
    int turnBegins = 0, potPending = 0, beforeFirst = 0;
    for (std::uint64_t seed = 1; seed <= 60; ++seed) {
        // The first three seeds make no moves, so games before their first throw are sure to
        // occur. The others spread from 0 to 599 moves; seed 4, for example, gives 31676 % 600 =
        // 476.
        const int moves = seed <= 3 ? 0 : static_cast<int>((seed * 7919) % 600);
        SCOPED_TRACE("seed " + std::to_string(seed) + ", " + std::to_string(moves) + " moves");
        TTurnFlow played = RandomGameAt(seed, players, moves);
        const std::optional<TGameSnapshot> kept = played.Snapshot();
        if (played.Phase() == TPhase::GameWon) {
            EXPECT_FALSE(kept) << "a won game is no game in progress";
            continue;
        }
        ASSERT_TRUE(kept);
        EXPECT_EQ(CheckSnapshot(*kept), std::nullopt);
        // Counts which situations the random games reached; the checks after the loop fail if one
        // of them did not occur.
        turnBegins += played.Phase() == TPhase::TurnBegins ? 1 : 0;
        potPending += played.Phase() == TPhase::PotPending ? 1 : 0;
        beforeFirst += played.BeforeFirstThrow() ? 1 : 0;

        TTurnFlow taken;
        ASSERT_TRUE(taken.Restore(*kept));
        EXPECT_EQ(taken.Snapshot(), kept);
        EXPECT_EQ(taken.Game(), played.Game());
        EXPECT_EQ(taken.Hand(), played.Hand());
        EXPECT_EQ(taken.Pot(), played.Pot());
        EXPECT_EQ(taken.Phase(), played.Phase());
        EXPECT_EQ(taken.Seats(), played.Seats());
        EXPECT_EQ(taken.BeforeFirstThrow(), played.BeforeFirstThrow());

        // The same deal and the same choices from here give the same story, step by step.
        played.SetDrawSource(SeededDraws(seed * 31));
        taken.SetDrawSource(SeededDraws(seed * 31));
        TRandomPlayer first(seed * 17, played.Game().PlayerNames);
        TRandomPlayer second(seed * 17, played.Game().PlayerNames);
        for (int k = 0; k < 40; ++k) {
            first.Move(played);
            second.Move(taken);
            // Compared after each move and with an assertion that stops, so the trace points at
            // the first move that differs.
            ASSERT_EQ(taken.Events(), played.Events()) << "move " << k;
        }
        EXPECT_EQ(taken.Game(), played.Game());
    }
    EXPECT_GT(turnBegins, 0);
    EXPECT_GT(potPending, 0);
    EXPECT_GT(beforeFirst, 0);
}

INSTANTIATE_TEST_SUITE_P(Players, SnapshotRoundTrip, ::testing::Values(2, 3, 4),
                         [](const auto& info) { return std::to_string(info.param) + "Players"; });

TEST(Snapshot, NothingToKeepBeforeAGameOrAfterAWin) {
    TGameState game;
    // Built on a state the test holds, so that AddScore can lift player 1 to 900 below.
    TTurnFlow flow{game};
    EXPECT_FALSE(flow.Snapshot());
    // A draw counts from 0, so 0 stands for an Ace.
    flow.SetDrawSource([] { return 0; }); // five Aces: 300 points a throw
    ASSERT_TRUE(flow.Start(2, TPlayerNames{}));
    AddScore(game, 1, 900);
    ASSERT_TRUE(flow.Throw());
    // The pot of 300 is still pending here and the game can be kept; banking it brings 900 to
    // 1200, past the win, and then there is nothing to keep.
    ASSERT_TRUE(flow.Snapshot());
    ASSERT_TRUE(flow.Bank());
    ASSERT_EQ(flow.Phase(), TPhase::GameWon);
    EXPECT_FALSE(flow.Snapshot());
}

TEST(Snapshot, TakingUpReportsTheGameAndItsRefreshes) {
    TTurnFlow flow;
    ASSERT_TRUE(flow.Restore(SampleSnapshot()));
    EXPECT_EQ(KindsOf(flow), (std::vector<TFlowEventKind>{
                                 TFlowEventKind::GameRestored, TFlowEventKind::ClearScoreField,
                                 TFlowEventKind::PhaseChanged, TFlowEventKind::ShowNames,
                                 TFlowEventKind::ShowScoreField, TFlowEventKind::UpdateStatus}));
    // The third event is the phase change, and it must carry the phase of the kept turn rather
    // than the start of a new one.
    EXPECT_EQ(flow.Events()[2].Phase, TPhase::PotPending);
    EXPECT_EQ(flow.CurrentPlayer(), 2);
    EXPECT_EQ(flow.PlayedBy(3), TPlayedBy::ComputerExpert);
    EXPECT_EQ(flow.CurrentTotal(), 0);
    EXPECT_EQ(flow.Game().Minuses[1], 1);
    EXPECT_EQ(flow.Game().Scores[3].At(2), 250);
    EXPECT_FALSE(flow.BeforeFirstThrow());
}

TEST(Snapshot, AGameKeptBeforeItsFirstThrowStillLiesFaceDown) {
    TTurnFlow played;
    ASSERT_TRUE(played.Start(3, TPlayerNames{}));
    TTurnFlow taken;
    ASSERT_TRUE(taken.Restore(*played.Snapshot()));
    EXPECT_TRUE(taken.BeforeFirstThrow());
}

TEST(Snapshot, NamesAreCountedAsTheCallerCountsCharacters) {
    TGameSnapshot game = SampleSnapshot();
    // The hex escape ends at the letter l, which is no hex digit, so the text can follow the
    // accent directly.
    game.Players[0].Name = "Ame\xCC\x81lie"; // an accent as a combining mark: 7 code points
    EXPECT_EQ(CheckSnapshot(game), std::nullopt);
    game.Players[0].Name = "Ame\xCC\x81lieXY"; // 9 code points, 8 letters as a reader sees them
    EXPECT_TRUE(CheckSnapshot(game));
    // Takes off one for a name that holds the mark, however many it has, which is enough for these
    // names. That brings the 9 code points down to 8, which the check accepts.
    const TCountChars letters = [](std::string_view text) {
        return CountCodePoints(text) - (text.find("\xCC\x81") != std::string_view::npos ? 1 : 0);
    };
    EXPECT_EQ(CheckSnapshot(game, letters), std::nullopt);
}

// The parameter holds a function that breaks a sound snapshot, and the code, part, player and
// entry of the fault this must raise.
class BadSnapshots : public ::testing::TestWithParam<BadSnapshot> {};

TEST_P(BadSnapshots, AreRefusedWithTheirFaultAndChangeNothing) {
    const BadSnapshot& bad = GetParam();
    TGameSnapshot game = SampleSnapshot();
    bad.Break(game);
    const std::optional<TSnapshotFault> fault = CheckSnapshot(game);
    ASSERT_TRUE(fault);
    EXPECT_EQ(fault->Code, bad.Code);
    EXPECT_EQ(fault->Part, bad.Part);
    EXPECT_EQ(fault->Player, bad.Player);
    EXPECT_EQ(fault->Entry, bad.Entry);

    // A flow in the middle of a game has something to lose: a refused Restore that had already
    // copied part of the snapshot would show up in the comparison below.
    TTurnFlow flow = RandomGameAt(7, 3, 25);
    const std::optional<TGameSnapshot> before = flow.Snapshot();
    ASSERT_TRUE(before);
    EXPECT_FALSE(flow.Restore(game));
    EXPECT_EQ(flow.Snapshot(), before);
    // A refusal is reported by the return value alone, without events.
    EXPECT_TRUE(flow.Events().empty());
}

INSTANTIATE_TEST_SUITE_P(Faults, BadSnapshots, ::testing::ValuesIn(BadSnapshotCases),
                         [](const auto& info) { return std::string(info.param.Name); });

} // namespace
