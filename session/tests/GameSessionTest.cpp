// The game session played through its commands against a fake view: what it asks the view to
// show, the computer seats, the hint and the records, without any window.
#include "session/tests/FakeView.h"

#include "engine/testing/ScriptedDeal.h"
#include "session/GameSession.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTemporaryDir>

#include <utility>

#include <gtest/gtest.h>

namespace {

// Fills the names from index 1, as players are numbered in the engine, and leaves the places past
// the last given name as TPlayerNames makes them. Nothing checks the count here, so a test must
// not give more names than there are seats.
TPlayerNames Names(std::initializer_list<const char*> given) {
    TPlayerNames names;
    int k = 1;
    for (const char* name : given) {
        names[k++] = name;
    }
    return names;
}

// Works as Names does, from index 1. A test that passes {} instead gets a game of people: the
// moves of such games are told as played by TPlayedBy::Person.
TSeats Seats(std::initializer_list<TPlayedBy> given) {
    TSeats seats;
    int k = 1;
    for (TPlayedBy seat : given) {
        seats[k++] = seat;
    }
    return seats;
}

// The base of the tests below. A test builds its session as a local variable over this view,
// drives it through its commands and then reads what the view recorded. Moves of computer seats
// come only while events are processed, so a test with such seats must call one of the two waiting
// helpers to let them play.
class GameSessionTest : public ::testing::Test {
protected:
    // A fatal failure here makes the test framework skip the test's body, so no session runs with
    // paths into a folder that was not made.
    void SetUp() override { ASSERT_TRUE(folder.isValid()); }

    // The last game and the records lie in the test's own temporary folder, so the counts of games
    // played and won start from nothing in each test.
    TSessionPlaces Places() const {
        return {folder.filePath(QStringLiteral("last-game.jorvalen")),
                folder.filePath(QStringLiteral("records.json")),
                EXPERT_TABLE_PATH,
                {}};
    }

    /// Lets the computer seats play until the game is won (or a generous deadline passes).
    static void PlayOut(TGameSession& session) {
        // The deadline ends the wait without failing the test, so a caller has to check the phase
        // itself before it relies on a finished game.
        QDeadlineTimer deadline(60'000);
        while (session.Flow().Phase() != TPhase::GameWon && !deadline.hasExpired()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        }
    }

    /// Lets the computer seats play until a person is to move.
    static void PlayUntilAPersonMoves(TGameSession& session) {
        // Both conditions are needed: the wait goes on while a computer seat is to move and also
        // while a move is still planned. As in PlayOut, passing the deadline is not reported here.
        QDeadlineTimer deadline(60'000);
        while ((session.Computer().ComputerToMove() || session.Computer().Planned()) &&
               !deadline.hasExpired()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        }
    }

    /// The messages shown since the last call.
    std::vector<TGameMessage> TakeMessages() { return std::exchange(view.Messages, {}); }

    /// A game of Ann and Bob that Ann wins at once: from 900, three Aces bank the 100 to win.
    static void AnnWins(TGameSession& session) {
        session.NewGame(2, Names({"Ann", "Bob"}), {});
        // The points go straight into the game's state, past the session, so no bank is shown or
        // logged for them. It has to follow NewGame, as they belong to the game just begun.
        AddScore(GameState, 1, 900);
        ScriptedDeal deal{1, 1, 1, 2, 3};
        session.ThrowCards();
        session.AddPoints();
    }

    // Members outlive the test's local session, so the view is still there while the session shuts
    // down. The folder is declared first and so destroyed last, and its files are removed with it.
    QTemporaryDir folder;
    FakeView view;
};

TEST_F(GameSessionTest, APersonsTurnIsShownStepByStep) {
    TGameSession session(view, Places());
    session.NewGame(2, Names({"Ann", "Bob"}), {});
    EXPECT_EQ(view.Names, Names({"Ann", "Bob"}));
    EXPECT_TRUE(view.FaceDown) << "the cards lie face down until the first throw";
    EXPECT_TRUE(view.CanThrow);
    EXPECT_FALSE(view.CanBank);
    ASSERT_EQ(view.Messages.size(), 1U);
    EXPECT_EQ(view.Messages[0].Info, TMessage::TurnBegins);
    EXPECT_EQ(view.Messages[0].Name, "Ann");
    EXPECT_EQ(view.Messages[0].CloseAfterMs, std::nullopt) << "a person's box waits for OK";

    // Three Aces score 100 and the 5 scores 5, which makes the pot 105; the 2 scores nothing and
    // stays free.
    ScriptedDeal deal{1, 1, 1, 5, 2};
    session.ThrowCards();
    EXPECT_FALSE(view.FaceDown);
    ASSERT_EQ(view.Deals.size(), 1U);
    // The second value of a slot sets the two cards apart: 1 for the 5 that scored, 0 for the 2
    // that did not.
    EXPECT_EQ(view.Hand[4], (TCardSlot{5, 1}));
    EXPECT_EQ(view.Hand[5], (TCardSlot{2, 0}));
    EXPECT_EQ(view.Status, (TStatusView{1, "Ann", 0, 0, 105}));
    EXPECT_TRUE(view.CanBank);

    session.AddPoints();
    EXPECT_EQ(view.Scores[1].At(1), 105);
    // Banking passes the turn within the same call: the status already names Bob, with an empty
    // pot.
    EXPECT_EQ(view.Status, (TStatusView{2, "Bob", 0, 0, 0}));
    ASSERT_EQ(view.Messages.size(), 2U);
    EXPECT_EQ(view.Messages[1].Name, "Bob");
    EXPECT_TRUE(view.Notices.empty());
}

// The news of each move, for a view that tells it in words: the cards dealt (only the free ones
// on a second throw), what they scored and what the pot or the total became; a zero throw in the
// starting gate counts no minus.
TEST_F(GameSessionTest, EveryThrowAndBankIsToldWithWhatItDealtAndScored) {
    TGameSession session(view, Places());
    session.NewGame(2, Names({"Ann", "Bob"}), {});
    EXPECT_TRUE(view.News.empty());
    // Eleven cards serve three throws. Ann's first takes five and leaves only the 2 free, so her
    // second takes one card, the 5, and the pot goes from 105 to 110. Bob's throw takes the last
    // five, which score nothing.
    ScriptedDeal deal{1, 1, 1, 5, 2, 5, 2, 3, 4, 6, 2};
    session.ThrowCards();
    session.ThrowCards();
    session.AddPoints();
    session.ThrowCards();
    using TKind = TMoveNews::TKind;
    // After the cards come the points of the move, the pot, the total and the minuses. The bank
    // row therefore reads 110 points, pot 0, total 110.
    const std::vector<TMoveNews> expected{
        {TKind::Throw, "Ann", TPlayedBy::Person, {1, 1, 1, 5, 2}, 105, 105, 0, 0},
        {TKind::Throw, "Ann", TPlayedBy::Person, {5}, 5, 110, 0, 0},
        {TKind::Bank, "Ann", TPlayedBy::Person, {}, 110, 0, 110, 0},
        {TKind::Throw, "Bob", TPlayedBy::Person, {2, 3, 4, 6, 2}, 0, 0, 0, 0},
    };
    EXPECT_EQ(view.News, expected);
}

TEST_F(GameSessionTest, ARefusedBankIsAVerdictWithThePointsStillNeeded) {
    TGameSession session(view, Places());
    session.NewGame(2, Names({"Ann", "Bob"}), {});
    // The Ace gives 10 and the 5 gives 5: a pot of 15, too little to pass the gate from a total of
    // 0.
    ScriptedDeal deal{1, 5, 2, 3, 4};
    session.ThrowCards();
    session.AddPoints();
    const std::vector<TGameMessage> verdicts = view.MessagesOf(TGameMessage::TKind::Verdict);
    ASSERT_EQ(verdicts.size(), 1U);
    EXPECT_EQ(verdicts[0].Code, SubmitStartingGate);
    // The number is counted from the banked total and not from the pot: with 15 in the pot it is
    // still the whole entry score.
    EXPECT_EQ(verdicts[0].Number, TRules{}.EntryScore)
        << "from 0 the gate asks for the entry score";
    EXPECT_EQ(view.Status.Player, 1) << "a refused bank keeps the turn and the pot";
    EXPECT_EQ(view.Status.Pot, 15);
}

TEST_F(GameSessionTest, AGameOfComputerSeatsPlaysToTheEndAndIsRecorded) {
    TGameSession session(view, Places());
    // The computer's own boxes close after BoxMs; its moves follow at once.
    session.SetComputerPace({0, 7});
    session.NewGame(2, Names({"Hal", "Eve"}),
                    Seats({TPlayedBy::ComputerGood, TPlayedBy::ComputerEasy}));
    // The cards are not scripted here, so either seat may win, and the checks below are written to
    // hold for both outcomes.
    PlayOut(session);
    ASSERT_EQ(session.Flow().Phase(), TPhase::GameWon);
    EXPECT_FALSE(view.PersonCouldMove) << "no button is for a computer seat";
    const std::vector<TGameMessage> verdicts = view.MessagesOf(TGameMessage::TKind::Verdict);
    // A refused bank would be a verdict too, so a single one means that the winning bank was the
    // only bank answered with a verdict.
    ASSERT_EQ(verdicts.size(), 1U) << "the computer banks only what the gates accept";
    EXPECT_EQ(verdicts[0].Code, SubmitWin);
    EXPECT_EQ(verdicts[0].CloseAfterMs, std::nullopt) << "the winner's box waits for OK";
    // Every box but the winner's closes by itself, the first turn's too: nobody need answer.
    for (std::size_t k = 0; k < view.Messages.size(); ++k) {
        if (view.Messages[k].Kind == TGameMessage::TKind::Info) {
            EXPECT_EQ(view.Messages[k].CloseAfterMs, 7) << "message " << k;
        }
    }
    EXPECT_NE(verdicts[0].PlayedBy, TPlayedBy::Person) << "the win box names a computer seat";
    ASSERT_EQ(view.GameOvers.size(), 1U) << "the end of the game is shown once";
    const TGameOver& over = view.GameOvers[0];
    EXPECT_EQ(over.Names[over.Winner], verdicts[0].Name);
    // The last bank may carry the winner past the winning total, hence "at least" and not "equal".
    EXPECT_GE(over.Totals[over.Winner], TRules{}.WinningTotal)
        << "the winning bank is in the totals";
    // With two players, 3 minus the winner's number is the loser's: 1 gives 2, and 2 gives 1.
    EXPECT_LT(over.Totals[3 - over.Winner], TRules{}.WinningTotal);
    EXPECT_EQ(over.Seats[1], TPlayedBy::ComputerGood);
    EXPECT_EQ(over.Seats[2], TPlayedBy::ComputerEasy);
    const TRecords& records = session.Story().Records().Records();
    // Records are kept by player name. A name that is missing makes at() throw, which fails the
    // test as well.
    EXPECT_EQ(records.Names.at(verdicts[0].Name).Won, 1);
    EXPECT_EQ(records.Names.at("Hal").Played, 1);
    EXPECT_EQ(records.Names.at("Eve").Played, 1);
    EXPECT_EQ(records.Names.at("Hal").Won + records.Names.at("Eve").Won, 1);
    EXPECT_TRUE(view.Errors.empty());
    EXPECT_TRUE(view.FileErrors.empty());
}

TEST_F(GameSessionTest, AtInstantSpeedTheComputersBoxesCloseAtOnce) {
    TGameSession session(view, Places());
    // Instant has no pause at all: its boxes close at once rather than wait for OK.
    session.SetComputerPace(PaceOf(TComputerSpeed::Instant));
    session.NewGame(2, Names({"Hal", "Eve"}),
                    Seats({TPlayedBy::ComputerGood, TPlayedBy::ComputerGood}));
    PlayOut(session);
    ASSERT_EQ(session.Flow().Phase(), TPhase::GameWon);
    for (std::size_t k = 0; k < view.Messages.size(); ++k) {
        if (view.Messages[k].Kind == TGameMessage::TKind::Info) {
            // Zero is not the same as no value: an empty optional, which means waiting for OK,
            // does not equal 0 and would fail here.
            EXPECT_EQ(view.Messages[k].CloseAfterMs, 0) << "message " << k;
        }
    }
}

TEST_F(GameSessionTest, ANewGameStopsTheComputerOfTheGameBefore) {
    TGameSession session(view, Places());
    // With a pause of 50 ms before a move, and no events processed in between, the first move is
    // still only planned when NewGame returns.
    session.SetComputerPace({50, 0});
    session.NewGame(2, Names({"Hal", "Eve"}),
                    Seats({TPlayedBy::ComputerGood, TPlayedBy::ComputerGood}));
    EXPECT_TRUE(session.Computer().Planned());
    session.PauseComputer();
    session.NewGame(2, Names({"Ann", "Bob"}), {});
    // Both new seats are people, so a move still planned at this point could only belong to the
    // game before.
    EXPECT_FALSE(session.Computer().Planned());
    QCoreApplication::processEvents(QEventLoop::AllEvents, 100);
    EXPECT_TRUE(session.Flow().BeforeFirstThrow()) << "nobody threw for the people";
}

TEST_F(GameSessionTest, TheHintIsForThePersonToMoveOnly) {
    TGameSession session(view, Places());
    session.ShowHint();
    EXPECT_TRUE(view.Hints.empty()) << "no game, no hint";
    session.NewGame(3, Names({"Ann", "Bob", "Cy"}), {});
    session.ShowHint();
    ASSERT_EQ(view.Hints.size(), 1U);
    EXPECT_EQ(view.Hints[0].Name, "Ann");
    // Three players are seated so that the flag has to be false; the two-player case has its own
    // kind of hint.
    EXPECT_FALSE(view.Hints[0].TwoPlayers);
    // Nothing has been thrown yet, so all five cards are free for the next throw.
    EXPECT_EQ(view.Hints[0].Hint.Next.FreeCards, 5);
    ASSERT_TRUE(session.Odds());
    EXPECT_EQ(session.Odds()->Next.FreeCards, 5);
}

TEST_F(GameSessionTest, AWinIsRecordedAndTheChanceToWinIsSettled) {
    TGameSession session(view, Places());
    AnnWins(session);
    ASSERT_EQ(session.Flow().Phase(), TPhase::GameWon);
    EXPECT_EQ(view.MessagesOf(TGameMessage::TKind::Verdict).back().Code, SubmitWin);
    // A won game gives exactly 1 and 0 and no estimate, so the doubles can be compared for
    // equality. An empty chance would fail the comparison too.
    EXPECT_EQ(session.WinChance(1), 1.0);
    EXPECT_EQ(session.WinChance(2), 0.0);
    EXPECT_EQ(session.Story().Records().Records().Names.at("Ann").Won, 1);
    EXPECT_FALSE(view.CanThrow);
}

TEST_F(GameSessionTest, AnUnreadableRecordsFileIsReplacedOnlyWhenThePlayerSaysYes) {
    QFile damaged(Places().RecordsFile);
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write("not json");
    // Closing writes the bytes out, so the session finds the damaged file on disk when it comes to
    // record the win.
    damaged.close();
    TGameSession session(view, Places());
    AnnWins(session);
    // The question comes up while the win is being recorded. The fake view's Answer is left at
    // false, which is the player's No.
    ASSERT_EQ(view.Questions.size(), 1U);
    EXPECT_EQ(view.Questions[0].Kind, TQuestion::ReplaceRecords);
    EXPECT_NE(view.Questions[0].Detail.Kind, TRecordsFault::TKind::None);
    ASSERT_TRUE(damaged.open(QIODevice::ReadOnly));
    EXPECT_EQ(damaged.readAll(), "not json") << "No leaves the file as it is";
}

TEST_F(GameSessionTest, ABoxHandingTheTurnToAComputerSeatClosesByItselfAndNamesItsMoves) {
    TGameSession session(view, Places());
    session.SetComputerPace({0, 7});
    // The cards are set before the game begins because the computer has the first turn and must
    // find them when its move runs. They score nothing, so the turn goes to Ann after one throw.
    ScriptedDeal deal{2, 3, 4, 6, 2};
    // Bob, the computer, begins: nobody need answer his first box.
    session.NewGame(2, Names({"Bob", "Ann"}), Seats({TPlayedBy::ComputerGood, TPlayedBy::Person}));
    PlayUntilAPersonMoves(session);
    std::vector<TGameMessage> shown = TakeMessages();
    ASSERT_EQ(shown.size(), 3U);
    EXPECT_EQ(shown[0].Info, TMessage::TurnBegins);
    EXPECT_EQ(shown[0].Name, "Bob");
    EXPECT_EQ(shown[0].PlayedBy, TPlayedBy::ComputerGood);
    EXPECT_EQ(shown[0].CloseAfterMs, 7) << "a computer seat's turn: the box closes by itself";
    EXPECT_EQ(shown[1].Info, TMessage::ZeroThrow);
    EXPECT_EQ(shown[1].Name, "Bob") << "the zero throw is Bob's, and his box names him";
    EXPECT_EQ(shown[1].PlayedBy, TPlayedBy::ComputerGood);
    EXPECT_EQ(shown[1].Number, 0) << "at 0, below the starting gate, no minus is counted";
    EXPECT_EQ(shown[1].CloseAfterMs, 7);
    EXPECT_EQ(shown[2].Info, TMessage::TurnBegins);
    EXPECT_EQ(shown[2].Name, "Ann");
    EXPECT_EQ(shown[2].PlayedBy, TPlayedBy::Person);
    EXPECT_EQ(shown[2].CloseAfterMs, std::nullopt) << "a person's turn waits for that person";

    // Ann banks: the box that hands the turn to Bob closes by itself; her own boxes wait.
    deal.Add({1, 5, 5, 5, 2}); // 60, clear of the Starting gate
    session.ThrowCards();
    session.AddPoints();
    // Stops Bob before he can throw: there are no cards scripted for him, and his boxes would be
    // added to the one counted below.
    session.PauseComputer();
    // The first three boxes were taken away by the earlier call, so only what Ann's throw and bank
    // caused is left.
    shown = TakeMessages();
    ASSERT_EQ(shown.size(), 1U);
    EXPECT_EQ(shown[0].Name, "Bob");
    EXPECT_EQ(shown[0].CloseAfterMs, 7);
    EXPECT_TRUE(view.Errors.empty());
    EXPECT_TRUE(view.FileErrors.empty());
}

// A game started under a preset is played under it, and Play Again keeps it: the quick game's
// three Aces from 400 win at its 500; the next New Game without rules is the designed game.
TEST_F(GameSessionTest, AGameUnderHouseRulesIsWonByThemAndPlayAgainKeepsThem) {
    TGameSession session(view, Places());
    const TRules& quick = FindRulesPreset("quick")->Rules;
    session.NewGame(2, Names({"Ann", "Bob"}), {}, quick);
    EXPECT_EQ(session.Flow().Rules(), quick);
    EXPECT_EQ(view.Status.Rules, quick) << "the view reads the game's rules";
    // Leaves exactly the 100 of three Aces to win: 500 - 100 = 400, and 400 + 100 = 500.
    AddScore(GameState, 1, quick.WinningTotal - 100);
    // Must be set before the winning bank, since the session asks this question inside AddPoints
    // and starts the next game before that call returns.
    view.PlayAgain = true;
    ScriptedDeal deal{1, 1, 1, 2, 3};
    session.ThrowCards();
    session.AddPoints();
    ASSERT_EQ(view.GameOvers.size(), 1U);
    EXPECT_EQ(view.GameOvers[0].Totals[1], quick.WinningTotal);
    EXPECT_TRUE(session.Flow().BeforeFirstThrow());
    EXPECT_EQ(session.Flow().Rules(), quick) << "the next game of the same players";

    TRules bad = quick;
    // An entry score as high as the winning total makes the rules unplayable. NewGame then leaves
    // the running game as it is, so Ann is still the first player.
    bad.EntryScore = quick.WinningTotal;
    session.NewGame(2, Names({"Cy", "Dee"}), {}, bad);
    EXPECT_EQ(session.Flow().Game().PlayerNames[1], "Ann") << "rules that cannot be played";
    session.NewGame(2, Names({"Cy", "Dee"}), {});
    EXPECT_TRUE(session.Flow().Rules().IsDesigned());
}

TEST_F(GameSessionTest, AWinShowsTheFinalTotalsAndPlayAgainStartsTheSamePlayers) {
    TGameSession session(view, Places());
    const TSeats seats = Seats({TPlayedBy::Person, TPlayedBy::ComputerExpert});
    session.NewGame(2, Names({"Ann", "Bob"}), seats);
    AddScore(GameState, 1, 900);
    AddScore(GameState, 2, 450);
    view.PlayAgain = true;
    ScriptedDeal deal{1, 1, 1, 2, 3};
    session.ThrowCards();
    session.AddPoints();
    ASSERT_EQ(view.GameOvers.size(), 1U);
    // The totals are left empty here and filled in below by player number; the last value is the
    // winner, player 1.
    TGameOver expected{2, Names({"Ann", "Bob"}), seats, {}, 1};
    expected.Totals[1] = 1000;
    expected.Totals[2] = 450;
    EXPECT_EQ(view.GameOvers[0], expected);
    EXPECT_EQ(view.MessagesOf(TGameMessage::TKind::Verdict).back().PlayedBy, TPlayedBy::Person);

    // Play Again: a new game of the same players in the same seats, the records counted once.
    EXPECT_EQ(session.Flow().Phase(), TPhase::TurnBegins);
    EXPECT_TRUE(session.Flow().BeforeFirstThrow());
    EXPECT_EQ(session.Flow().Game().NumPlayers, 2);
    EXPECT_EQ(session.Flow().Game().PlayerNames, Names({"Ann", "Bob"}));
    EXPECT_EQ(session.Flow().Seats(), seats);
    EXPECT_EQ(view.Messages.back().Name, "Ann") << "the new game's first box";
    // The new game has begun but is not finished, so only the won game counts as played.
    EXPECT_EQ(session.Story().Records().Records().Names.at("Ann").Played, 1);
    EXPECT_EQ(session.Story().Stats().Winner, 0) << "the statistics follow the new game";
}

TEST_F(GameSessionTest, TheMoveLogTellsEveryMoveWithWhatItScoredAndCost) {
    TGameSession session(view, Places());
    session.NewGame(2, Names({"Ann", "Bob"}), {});
    ScriptedDeal deal{1, 1, 5, 3, 2}; // Ann: 25
    session.ThrowCards();
    // The two Aces and the 5 of the first throw stay, so only two cards are dealt here.
    deal.Add({3, 4}); // nothing: the 25 are lost
    session.ThrowCards();
    deal.Add({5, 5, 5, 2, 3}); // Bob: 50, banked
    session.ThrowCards();
    session.AddPoints();
    deal.Add({5, 2, 3, 4, 6}); // Ann: 5, refused by the Starting gate
    session.ThrowCards();
    session.AddPoints();
    using K = TMove::TKind;
    // In the row of the zero throw the 25 is the pot that was lost, not points scored. No minus
    // follows it, because Ann is still at 0. The refused bank carries the 5 she tried to bank and
    // the gate's code. Fields left out keep their defaults.
    const std::vector<TMove> expected = {
        {K::Throw, 1, "Ann", {1, 1, 5, 3, 2}, 25, 25},
        {K::ZeroThrow, 1, "Ann", {3, 4}, 25},
        {K::Throw, 2, "Bob", {5, 5, 5, 2, 3}, 50, 50},
        {K::Bank, 2, "Bob", {}, 50, 0, 50},
        {K::Throw, 1, "Ann", {5, 2, 3, 4, 6}, 5, 5},
        {K::Refused, 1, "Ann", {}, 5, 0, 0, 0, SubmitStartingGate},
    };
    EXPECT_EQ(session.Moves().Moves(), expected);
    EXPECT_FALSE(session.Moves().ComputerPlays());
}

TEST_F(GameSessionTest, TheMoveLogTellsMinusesAndThePenaltyOfTheThird) {
    TGameSession session(view, Places());
    session.NewGame(2, Names({"Ann", "Bob"}), Seats({TPlayedBy::Person, TPlayedBy::ComputerEasy}));
    session.PauseComputer();
    EXPECT_TRUE(session.Moves().ComputerPlays());
    // Both totals are put above the starting gate, because a zero throw below it counts no minus.
    AddScore(GameState, 1, 400);
    AddScore(GameState, 2, 420);
    GameState.Minuses[1] = 1;
    ScriptedDeal deal{2, 3, 4, 6, 2}; // Ann: nothing, a second minus
    session.ThrowCards();
    // The throw has handed the turn to Bob. He is held until his cards are in the script, then let
    // go by Continue.
    session.PauseComputer();
    deal.Add({2, 3, 4, 6, 2}); // Bob: nothing, his first minus
    session.Computer().Continue();
    PlayUntilAPersonMoves(session);
    GameState.Minuses[1] = 2;
    deal.Add({2, 3, 4, 6, 2}); // Ann: the third minus costs 50
    session.ThrowCards();
    session.PauseComputer();
    using K = TMove::TKind;
    std::vector<K> kinds;
    for (const TMove& move : session.Moves().Moves()) {
        kinds.push_back(move.Kind);
    }
    // Each zero throw is followed by an entry for what it cost, so the costs stand at the odd
    // places 1, 3 and 5 that are read below.
    EXPECT_EQ(kinds, (std::vector<K>{K::ZeroThrow, K::Minus, K::ZeroThrow, K::Minus, K::ZeroThrow,
                                     K::ThreeMinuses}));
    EXPECT_EQ(session.Moves().Moves()[1].Minuses, 2);
    EXPECT_EQ(session.Moves().Moves()[3].Name, "Bob");
    // The third minus takes 50 from Ann's 400, and the entry holds the total after the penalty.
    EXPECT_EQ(session.Moves().Moves()[5].Total, 350);
}

} // namespace
