// The game's boxes as the text layer words them for people and for computer seats, the end of a
// game, and the move log's sentences.
#include "ui/text/GameText.h"
#include "ui/text/MoveText.h"

#include <gtest/gtest.h>

namespace {

// Leaves Kind and Number at their defaults; a test that needs a count of minuses sets Number
// afterwards.
TGameMessage Info(TMessage info, const char* name, TPlayedBy playedBy) {
    TGameMessage message;
    message.Info = info;
    message.Name = name;
    message.PlayedBy = playedBy;
    return message;
}

// A win travels as a verdict with the code SubmitWin, not as one of the TMessage values, so it
// needs a builder of its own.
TGameMessage Win(const char* name, TPlayedBy playedBy) {
    TGameMessage message;
    message.Kind = TGameMessage::TKind::Verdict;
    message.Code = SubmitWin;
    message.Name = name;
    message.PlayedBy = playedBy;
    return message;
}

// Joins caption and text in a pair, so that one comparison covers both and a failure prints both.
std::pair<QString, QString> Box(const TGameMessage& message) {
    const TBoxText text = GameMessageText(message);
    return {text.Caption, text.Text};
}

// What points, pot and total mean depends on the kind. For a throw, points is what it scored and
// pot the sum after it: 500 thrown on top of 25 gives 525. For a zero throw, points is the pot
// that is lost. For a bank or a loss, points is the amount moved and total the result, as in "Bob
// banks 250: 730".
TMove Move(TMove::TKind kind, std::vector<int> cards, std::int32_t points, std::int32_t pot,
           std::int32_t total) {
    TMove move;
    move.Kind = kind;
    move.Name = "Bob";
    move.Cards = std::move(cards);
    move.Points = points;
    move.Pot = pot;
    move.Total = total;
    return move;
}

} // namespace

TEST(GameTextTest, AComputerSeatsBoxesNameItWhereAPersonsSayYou) {
    using P = std::pair<QString, QString>;
    const TPlayedBy person = TPlayedBy::Person;
    const TPlayedBy good = TPlayedBy::ComputerGood;
    EXPECT_EQ(Box(Info(TMessage::ZeroThrow, "Ann", person)),
              (P{"Information", "You scored zero. You got a minus"}));
    TGameMessage minus = Info(TMessage::ZeroThrow, "Bob", good);
    // For a computer seat the number decides whether a minus is told: with 1 the box adds "and got
    // a minus", and with the default it stops at "scored zero". The person's box above mentions
    // the minus with Number left alone.
    minus.Number = 1;
    EXPECT_EQ(Box(minus), (P{"Information", "Bob scored zero and got a minus"}));
    EXPECT_EQ(Box(Info(TMessage::ZeroThrow, "Bob", good)), (P{"Information", "Bob scored zero"}))
        << "below the starting gate no minus is counted, and none is told";
    EXPECT_EQ(Box(Info(TMessage::ThreeMinuses, "Ann", person)),
              (P{"Information", "You scored three minuses. You lose 50 points"}));
    EXPECT_EQ(Box(Info(TMessage::ThreeMinuses, "Bob", good)),
              (P{"Information", "Bob scored three minuses and loses 50 points"}));
    // Not addressed to anyone: the same for both.
    EXPECT_EQ(Box(Info(TMessage::TurnBegins, "Bob", good)), (P{"Information", "It's Bob's turn"}));
    EXPECT_EQ(Box(Info(TMessage::Overtaken, "Bob", good)),
              (P{"Information", "Player Bob is outscored and loses 50 points"}));

    // The seat changes the caption as well as the sentence: a person is congratulated, while a
    // computer's win is announced to the people watching as "GAME OVER".
    EXPECT_EQ(Box(Win("Ann", person)),
              (P{"CONGRATS !", "You have passed the final gate. You win!"}));
    EXPECT_EQ(Box(Win("Bob", TPlayedBy::ComputerExpert)),
              (P{"GAME OVER", "Bob (Computer, Expert) has passed the final gate and wins."}));
    EXPECT_EQ(Box(Win("Cy", TPlayedBy::ComputerEasy)),
              (P{"GAME OVER", "Cy (Computer, Easy) has passed the final gate and wins."}));
}

TEST(GameTextTest, TheEndOfAGameNamesTheWinnerAndEveryFinalTotal) {
    TGameOver over;
    over.NumPlayers = 3;
    // Seats are counted from 1 in the names, totals and winner alike, so index 0 stays unused.
    over.Names[1] = "Ann";
    over.Names[2] = "Bob";
    over.Names[3] = "Cy";
    // The other two seats keep their default, which is worded as a person: Ann and Cy get no
    // brackets.
    over.Seats[2] = TPlayedBy::ComputerGood;
    over.Totals[1] = 730;
    over.Totals[2] = 1015;
    over.Totals[3] = 455;
    over.Winner = 2;
    EXPECT_EQ(GameOverText(over), "Bob (Computer, Good) wins the game.\n\nFinal totals:\nAnn: 730\n"
                                  "Bob (Computer, Good): 1015\nCy: 455");
    EXPECT_EQ(PlayAgainText(), "&Play Again");
}

TEST(GameTextTest, EachMoveIsOneShortSentence) {
    using K = TMove::TKind;
    EXPECT_EQ(MoveText(Move(K::Throw, {1, 1, 5, 3, 2}, 25, 25, 0)),
              "Bob throws 1 1 5 3 2: 25, pot 25");
    EXPECT_EQ(MoveText(Move(K::Throw, {5, 5, 5}, 500, 525, 0)), "Bob throws 5 5 5: 500, pot 525");
    // The 25 is the pot that was lost, not a score. With 0 there, as in the next case, the
    // sentence ends at "nothing".
    EXPECT_EQ(MoveText(Move(K::ZeroThrow, {3, 4}, 25, 0, 0)),
              "Bob throws 3 4: nothing, the pot of 25 is lost");
    EXPECT_EQ(MoveText(Move(K::ZeroThrow, {2, 3, 4, 6, 2}, 0, 0, 0)),
              "Bob throws 2 3 4 6 2: nothing");
    EXPECT_EQ(MoveText(Move(K::Bank, {}, 250, 0, 730)), "Bob banks 250: 730");
    EXPECT_EQ(MoveText(Move(K::Win, {}, 300, 0, 1030)), "Bob banks 300 and wins: 1030");
    EXPECT_EQ(MoveText(Move(K::ThreeMinuses, {}, 50, 0, 680)),
              "Bob loses 50 points for three minuses: 680");
    EXPECT_EQ(MoveText(Move(K::Overtaken, {}, 50, 0, 680)),
              "Bob is overtaken and loses 50 points: 680");
    TMove minus = Move(K::Minus, {}, 0, 0, 400);
    // Move has no parameter for the count of minuses, so it is set here; 2 becomes "(2 of 3)".
    minus.Minuses = 2;
    EXPECT_EQ(MoveText(minus), "Bob gets a minus (2 of 3)");
    TMove refused = Move(K::Refused, {}, 15, 0, 0);
    // The verdict's code selects the gate that the sentence names.
    refused.Code = SubmitStartingGate;
    EXPECT_EQ(MoveText(refused), "Bob offers 15: refused by the Starting gate");
}
