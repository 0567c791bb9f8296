// Keeping a game and taking it up again through the turn flow: games stopped at random moments
// come back identical and go on with the same events; snapshots that break a rule are refused
// with their fault, and the flow that refuses one stays as it was.
#include "engine/GameSnapshot.h"
#include "engine/TurnFlow.h"

#include "engine/testing/RandomGames.h"
#include "engine/testing/SampleSnapshot.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace {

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
    TTurnFlow flow{game};
    EXPECT_FALSE(flow.Snapshot());
    flow.SetDrawSource([] { return 0; }); // five Aces: 300 points a throw
    ASSERT_TRUE(flow.Start(2, TPlayerNames{}));
    AddScore(game, 1, 900);
    ASSERT_TRUE(flow.Throw());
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
    game.Players[0].Name = "Ame\xCC\x81lie"; // an accent as a combining mark: 7 code points
    EXPECT_EQ(CheckSnapshot(game), std::nullopt);
    game.Players[0].Name = "Ame\xCC\x81lieXY"; // 9 code points, 8 letters as a reader sees them
    EXPECT_TRUE(CheckSnapshot(game));
    const TCountChars letters = [](std::string_view text) {
        return CountCodePoints(text) - (text.find("\xCC\x81") != std::string_view::npos ? 1 : 0);
    };
    EXPECT_EQ(CheckSnapshot(game, letters), std::nullopt);
}

struct BadSnapshot {
    const char* Name;
    std::function<void(TGameSnapshot&)> Break;
    TSnapshotPart Part;
    int Player;
    int Entry;
    const char* Text;
};

// A pending pot of `pot` with these five cards.
std::function<void(TGameSnapshot&)> PendingHand(std::array<TCardSnapshot, HandSize> cards,
                                                std::int32_t pot) {
    return [cards, pot](TGameSnapshot& g) {
        for (int k = 1; k <= HandSize; ++k) {
            g.Hand[k] = cards[static_cast<std::size_t>(k - 1)];
        }
        g.Pot = pot;
    };
}

void PrintTo(const BadSnapshot& bad, std::ostream* out) {
    *out << bad.Name;
}

class BadSnapshots : public ::testing::TestWithParam<BadSnapshot> {};

TEST_P(BadSnapshots, AreRefusedWithTheirFaultAndChangeNothing) {
    const BadSnapshot& bad = GetParam();
    TGameSnapshot game = SampleSnapshot();
    bad.Break(game);
    const std::optional<TSnapshotFault> fault = CheckSnapshot(game);
    ASSERT_TRUE(fault);
    EXPECT_EQ(fault->Text, bad.Text);
    EXPECT_EQ(fault->Part, bad.Part);
    EXPECT_EQ(fault->Player, bad.Player);
    EXPECT_EQ(fault->Entry, bad.Entry);

    TTurnFlow flow = RandomGameAt(7, 3, 25);
    const std::optional<TGameSnapshot> before = flow.Snapshot();
    ASSERT_TRUE(before);
    EXPECT_FALSE(flow.Restore(game));
    EXPECT_EQ(flow.Snapshot(), before);
    EXPECT_TRUE(flow.Events().empty());
}

const BadSnapshot BadSnapshotCases[] = {
    {"OnePlayer", [](TGameSnapshot& g) { g.Players.resize(1); }, TSnapshotPart::Players, 0, 0,
     "the number of players is 1, not 2 to 4"},
    {"FivePlayers", [](TGameSnapshot& g) { g.Players.resize(5); }, TSnapshotPart::Players, 0, 0,
     "the number of players is 5, not 2 to 4"},
    {"NameTooLong", [](TGameSnapshot& g) { g.Players[1].Name = "Alexandra"; }, TSnapshotPart::Name,
     2, 0, "the name \"Alexandra\" is longer than 8 characters"},
    {"NameNotUtf8", [](TGameSnapshot& g) { g.Players[0].Name = "An\xFF"; }, TSnapshotPart::Name, 1,
     0, "the name of player 1 is not valid UTF-8 text"},
    {"NameOfOneLetterAndManyMarks",
     [](TGameSnapshot& g) {
         g.Players[0].Name = "A";
         for (int k = 0; k < 200; ++k) {
             g.Players[0].Name += "\xCC\x81";
         }
     },
     TSnapshotPart::Name, 1, 0, "the name of player 1 is 401 bytes long, more than 256"},
    {"NameWithNewLine", [](TGameSnapshot& g) { g.Players[2].Name = "C\ny"; }, TSnapshotPart::Name,
     3, 0, "the name of player 3 holds a control character"},
    {"UnknownPlayer", [](TGameSnapshot& g) { g.Players[0].PlayedBy = static_cast<TPlayedBy>(9); },
     TSnapshotPart::PlayedBy, 1, 0, "player 1 has no known player"},
    {"TotalAtTheWin",
     [](TGameSnapshot& g) {
         g.Players[2].Totals = {300, 1000};
     },
     TSnapshotPart::Totals, 3, 2,
     "total 2 of player 3 is 1000, not 0 to 999 as in a game in progress"},
    {"NegativeTotal",
     [](TGameSnapshot& g) {
         g.Players[0].Totals = {60, 10, -40};
     },
     TSnapshotPart::Totals, 1, 3,
     "total 3 of player 1 is -40, not 0 to 999 as in a game in progress"},
    {"BankTheGatesRefuse", [](TGameSnapshot& g) { g.Players[0].Totals = {45}; },
     TSnapshotPart::Totals, 1, 1,
     "total 1 of player 1 banks 45 points from 0, which the gates refuse"},
    {"BankOfOddPoints",
     [](TGameSnapshot& g) {
         g.Players[0].Totals = {60, 112};
     },
     TSnapshotPart::Totals, 1, 2, "total 2 of player 1 banks 52 points, not a multiple of 5"},
    {"TotalRepeated",
     [](TGameSnapshot& g) {
         g.Players[2].Totals = {300, 300};
     },
     TSnapshotPart::Totals, 3, 2,
     "total 2 of player 3 goes from 300 to 300, neither a bank nor a loss of 50 points"},
    {"LossOfForty",
     [](TGameSnapshot& g) {
         g.Players[2].Totals = {300, 260};
     },
     TSnapshotPart::Totals, 3, 2,
     "total 2 of player 3 goes from 300 to 260, neither a bank nor a loss of 50 points"},
    {"LossOfAHundred",
     [](TGameSnapshot& g) {
         g.Players[2].Totals = {300, 200};
     },
     TSnapshotPart::Totals, 3, 2,
     "total 2 of player 3 goes from 300 to 200, neither a bank nor a loss of 50 points"},
    {"LedgersLongerThanAGameHolds",
     [](TGameSnapshot& g) {
         // 2 totals of player 1, none of player 2, and player 3's go one past the bound.
         g.Players[2].Totals.resize(MaxLedgerEntries - 1, 250);
     },
     TSnapshotPart::Totals, 3, static_cast<int>(MaxLedgerEntries) - 1,
     "total 9999 of player 3 is one more than the 10000 totals a game holds"},
    {"ThreeMinuses", [](TGameSnapshot& g) { g.Players[0].Minuses = 3; }, TSnapshotPart::Minuses, 1,
     0, "player 1 has 3 minuses, not 0 to 2"},
    {"NegativeMinuses", [](TGameSnapshot& g) { g.Players[2].Minuses = -1; }, TSnapshotPart::Minuses,
     3, 0, "player 3 has -1 minuses, not 0 to 2"},
    {"MinusBelowFifty", [](TGameSnapshot& g) { g.Players[1].Minuses = 1; }, TSnapshotPart::Minuses,
     2, 0, "player 2 has minuses but never had a total of 50 or more"},
    {"NoCurrentPlayer", [](TGameSnapshot& g) { g.CurrentPlayer = 0; }, TSnapshotPart::CurrentPlayer,
     0, 0, "the current player is 0, not 1 to 3"},
    {"CurrentPlayerPastTheSeats", [](TGameSnapshot& g) { g.CurrentPlayer = 4; },
     TSnapshotPart::CurrentPlayer, 0, 0, "the current player is 4, not 1 to 3"},
    {"GameWon", [](TGameSnapshot& g) { g.Phase = TPhase::GameWon; }, TSnapshotPart::Phase, 0, 0,
     "the game is not in progress: only a turn that begins or a pending pot can be taken up"},
    {"NoGame", [](TGameSnapshot& g) { g.Phase = TPhase::NoGame; }, TSnapshotPart::Phase, 0, 0,
     "the game is not in progress: only a turn that begins or a pending pot can be taken up"},
    {"CardValueNine", [](TGameSnapshot& g) { g.Hand[3].Value = 9; }, TSnapshotPart::CardValue, 0, 3,
     "card 3 has the value 9, not 1 to 6"},
    {"CardValueSeven", [](TGameSnapshot& g) { g.Hand[2].Value = 7; }, TSnapshotPart::CardValue, 0,
     2, "card 2 has the value 7, not 1 to 6"},
    {"CardValueZero", [](TGameSnapshot& g) { g.Hand[1].Value = 0; }, TSnapshotPart::CardValue, 0, 1,
     "card 1 has the value 0, not 1 to 6"},
    {"HeldMarkTwo", [](TGameSnapshot& g) { g.Hand[5].Held = 2; }, TSnapshotPart::CardHeld, 0, 5,
     "card 5 has the held mark 2, not 0 or 1"},
    {"HeldCardAtTurnStart",
     [](TGameSnapshot& g) {
         g.Phase = TPhase::TurnBegins;
         g.Pot = 0;
     },
     TSnapshotPart::Hand, 0, 0, "a turn that begins has no held card"},
    {"PendingPotWithoutHeldCard",
     [](TGameSnapshot& g) {
         for (int k = 1; k <= HandSize; ++k) {
             g.Hand[k].Held = 0;
         }
     },
     TSnapshotPart::Hand, 0, 0, "a pending pot has at least one held card"},
    {"HeldTwoAlone", PendingHand({{{2, 1}, {3, 0}, {4, 0}, {6, 0}, {3, 0}}}, 5),
     TSnapshotPart::CardHeld, 0, 1,
     "card 1 is held, but a 2 scores only in a set of three or more"},
    {"ThreeHeldAcesForFive", PendingHand({{{1, 1}, {2, 0}, {1, 1}, {3, 0}, {1, 1}}}, 5),
     TSnapshotPart::Pot, 0, 0, "the pot of 5 is less than the 30 points the held cards score"},
    {"PotBetweenRounds", PendingHand({{{4, 0}, {1, 1}, {6, 0}, {5, 1}, {1, 1}}}, 40),
     TSnapshotPart::Pot, 0, 0,
     "the pot of 40 cannot come from the held cards, which score 25, and earlier rounds of five "
     "held cards, which add 25 or more"},
    {"HeldAcesNeitherSetNorSingles", PendingHand({{{1, 1}, {1, 1}, {1, 1}, {2, 0}, {3, 0}}}, 50),
     TSnapshotPart::Pot, 0, 0,
     "the pot of 50 cannot come from the held cards, which score 30 or 100, and earlier rounds of "
     "five held cards, which add 25 or more"},
    {"FreeAce", PendingHand({{{5, 1}, {1, 0}, {2, 0}, {3, 0}, {4, 0}}}, 5), TSnapshotPart::CardHeld,
     0, 2, "card 2 is a free 1, but the last throw would have scored it"},
    {"ThreeFreeFours", PendingHand({{{4, 0}, {5, 1}, {4, 0}, {2, 0}, {4, 0}}}, 5),
     TSnapshotPart::CardHeld, 0, 5,
     "card 5 is the third free 4, but the last throw would have scored them as a set"},
    {"FreeCardBesideItsSet", PendingHand({{{2, 1}, {2, 1}, {2, 1}, {2, 0}, {3, 0}}}, 20),
     TSnapshotPart::CardHeld, 0, 4,
     "card 4 is a free 2, but the throw that scored the set of 2s would have held it too"},
    {"PotOfOddPoints", [](TGameSnapshot& g) { g.Pot = 33; }, TSnapshotPart::Pot, 0, 0,
     "the pot of 33 is not a multiple of 5 from 0 to 1000000000"},
    {"NegativePot", [](TGameSnapshot& g) { g.Pot = -5; }, TSnapshotPart::Pot, 0, 0,
     "the pot of -5 is not a multiple of 5 from 0 to 1000000000"},
    {"PotAtTurnStart",
     [](TGameSnapshot& g) {
         g.Phase = TPhase::TurnBegins;
         for (int k = 1; k <= HandSize; ++k) {
             g.Hand[k].Held = 0;
         }
     },
     TSnapshotPart::Pot, 0, 0, "the pot is 45, but a turn that begins has a pot of 0"},
    {"EmptyPendingPot", [](TGameSnapshot& g) { g.Pot = 0; }, TSnapshotPart::Pot, 0, 0,
     "the pot is 0, but a pending pot holds points"},
};

INSTANTIATE_TEST_SUITE_P(Faults, BadSnapshots, ::testing::ValuesIn(BadSnapshotCases),
                         [](const auto& info) { return std::string(info.param.Name); });

} // namespace
