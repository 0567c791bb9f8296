// The game session played through its commands against a fake view: what it asks the view to
// show, the computer seats, the hint and the records, without any window.
#include "FakeView.h"

#include "ScriptedDeal.h"
#include "session/GameSession.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TPlayerNames Names(std::initializer_list<const char*> given) {
    TPlayerNames names;
    int k = 1;
    for (const char* name : given) {
        names[k++] = name;
    }
    return names;
}

TSeats Seats(std::initializer_list<TPlayedBy> given) {
    TSeats seats;
    int k = 1;
    for (TPlayedBy seat : given) {
        seats[k++] = seat;
    }
    return seats;
}

class GameSessionTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(folder.isValid()); }

    TSessionPlaces Places() const {
        return {folder.filePath(QStringLiteral("last-game.jorvalen")),
                folder.filePath(QStringLiteral("records.json")), EXPERT_TABLE_PATH};
    }

    /// Lets the computer seats play until the game is won (or a generous deadline passes).
    static void PlayOut(TGameSession& session) {
        QDeadlineTimer deadline(60'000);
        while (session.Flow().Phase() != TPhase::GameWon && !deadline.hasExpired()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        }
    }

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
    EXPECT_EQ(view.Messages[0].CloseAfterMs, 0) << "a person's box waits for OK";

    ScriptedDeal deal{1, 1, 1, 5, 2};
    session.ThrowCards();
    EXPECT_FALSE(view.FaceDown);
    ASSERT_EQ(view.Deals.size(), 1U);
    EXPECT_EQ(view.Hand[4], (TCardSlot{5, 1}));
    EXPECT_EQ(view.Hand[5], (TCardSlot{2, 0}));
    EXPECT_EQ(view.Status, (TStatusView{1, "Ann", 0, 0, 105}));
    EXPECT_TRUE(view.CanBank);

    session.AddPoints();
    EXPECT_EQ(view.Scores[1].At(1), 105);
    EXPECT_EQ(view.Status, (TStatusView{2, "Bob", 0, 0, 0}));
    ASSERT_EQ(view.Messages.size(), 2U);
    EXPECT_EQ(view.Messages[1].Name, "Bob");
    EXPECT_TRUE(view.Notices.empty());
}

TEST_F(GameSessionTest, ARefusedBankIsAVerdictWithThePointsStillNeeded) {
    TGameSession session(view, Places());
    session.NewGame(2, Names({"Ann", "Bob"}), {});
    ScriptedDeal deal{1, 5, 2, 3, 4};
    session.ThrowCards();
    session.AddPoints();
    const std::vector<TGameMessage> verdicts = view.MessagesOf(TGameMessage::TKind::Verdict);
    ASSERT_EQ(verdicts.size(), 1U);
    EXPECT_EQ(verdicts[0].Code, SubmitStartingGate);
    EXPECT_EQ(verdicts[0].Number, StartingGateEnd) << "from 0 the gate asks for 50";
    EXPECT_EQ(view.Status.Player, 1) << "a refused bank keeps the turn and the pot";
    EXPECT_EQ(view.Status.Pot, 15);
}

TEST_F(GameSessionTest, AGameOfComputerSeatsPlaysToTheEndAndIsRecorded) {
    TGameSession session(view, Places());
    // The computer's own boxes close after BoxMs; its moves follow at once.
    session.SetComputerPace({0, 7});
    session.NewGame(2, Names({"Hal", "Eve"}),
                    Seats({TPlayedBy::ComputerGood, TPlayedBy::ComputerEasy}));
    PlayOut(session);
    ASSERT_EQ(session.Flow().Phase(), TPhase::GameWon);
    EXPECT_FALSE(view.PersonCouldMove) << "no button is for a computer seat";
    const std::vector<TGameMessage> verdicts = view.MessagesOf(TGameMessage::TKind::Verdict);
    ASSERT_EQ(verdicts.size(), 1U) << "the computer banks only what the gates accept";
    EXPECT_EQ(verdicts[0].Code, SubmitWin);
    EXPECT_EQ(verdicts[0].CloseAfterMs, 0) << "the winner's box waits for OK";
    // Every box of a move after the first turn's closes by itself.
    for (std::size_t k = 1; k < view.Messages.size(); ++k) {
        if (view.Messages[k].Kind == TGameMessage::TKind::Info) {
            EXPECT_EQ(view.Messages[k].CloseAfterMs, 7) << "message " << k;
        }
    }
    const TRecords& records = session.Story().Records().Records();
    EXPECT_EQ(records.Names.at("Hal").Played, 1);
    EXPECT_EQ(records.Names.at("Eve").Played, 1);
    EXPECT_EQ(records.Names.at("Hal").Won + records.Names.at("Eve").Won, 1);
    EXPECT_TRUE(view.Errors.empty());
}

TEST_F(GameSessionTest, ANewGameStopsTheComputerOfTheGameBefore) {
    TGameSession session(view, Places());
    session.SetComputerPace({50, 0});
    session.NewGame(2, Names({"Hal", "Eve"}),
                    Seats({TPlayedBy::ComputerGood, TPlayedBy::ComputerGood}));
    EXPECT_TRUE(session.Computer().Planned());
    session.PauseComputer();
    session.NewGame(2, Names({"Ann", "Bob"}), {});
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
    EXPECT_FALSE(view.Hints[0].TwoPlayers);
    EXPECT_EQ(view.Hints[0].Hint.Next.FreeCards, 5);
    ASSERT_TRUE(session.Odds());
    EXPECT_EQ(session.Odds()->Next.FreeCards, 5);
}

TEST_F(GameSessionTest, AWinIsRecordedAndTheChanceToWinIsSettled) {
    TGameSession session(view, Places());
    session.NewGame(2, Names({"Ann", "Bob"}), {});
    AddScore(GameState, 1, 900);
    ScriptedDeal deal{1, 1, 1, 2, 3};
    session.ThrowCards();
    session.AddPoints();
    ASSERT_EQ(session.Flow().Phase(), TPhase::GameWon);
    EXPECT_EQ(view.MessagesOf(TGameMessage::TKind::Verdict).back().Code, SubmitWin);
    EXPECT_EQ(session.WinChance(1), 1.0);
    EXPECT_EQ(session.WinChance(2), 0.0);
    EXPECT_EQ(session.Story().Records().Records().Names.at("Ann").Won, 1);
    EXPECT_FALSE(view.CanThrow);
}

TEST_F(GameSessionTest, AnUnreadableRecordsFileIsReplacedOnlyWhenThePlayerSaysYes) {
    QFile damaged(Places().RecordsFile);
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write("not json");
    damaged.close();
    TGameSession session(view, Places());
    session.NewGame(2, Names({"Ann", "Bob"}), {});
    AddScore(GameState, 1, 900);
    ScriptedDeal deal{1, 1, 1, 2, 3};
    session.ThrowCards();
    session.AddPoints();
    ASSERT_EQ(view.Questions.size(), 1U);
    EXPECT_EQ(view.Questions[0].Kind, TQuestion::ReplaceRecords);
    EXPECT_FALSE(view.Questions[0].Detail.isEmpty());
    ASSERT_TRUE(damaged.open(QIODevice::ReadOnly));
    EXPECT_EQ(damaged.readAll(), "not json") << "No leaves the file as it is";
}

} // namespace
