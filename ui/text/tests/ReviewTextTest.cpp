// The review's sentences: a player's account in the singular and the plural, one costly choice
// with its situation, and why a game has no review.
#include "ui/text/ReviewText.h"

#include <gtest/gtest.h>

namespace {

TEST(ReviewTextTest, AnAccountCountsItsChoices) {
    TPlayerReview one;
    one.Choices = 1;
    // Losses are fractions of 1, shown as percentages with two decimals: 0.0123 becomes 1.23 %.
    one.Lost = 0.0123;
    one.LostPerChoice = 0.0123;
    EXPECT_EQ(ReviewAccountText("Ann", one),
              "Ann gave up 1.23 % of the chance to win in 1 choice, 1.23 % per choice.");
    TPlayerReview many;
    many.Choices = 40;
    many.Lost = 0.2;
    // Agrees with the other two fields, 0.2 / 40 = 0.005, and shows as 0.50 % with its trailing
    // zero kept.
    many.LostPerChoice = 0.005;
    EXPECT_EQ(ReviewAccountText("Bob", many),
              "Bob gave up 20.00 % of the chance to win in 40 choices, 0.50 % per choice.");
}

TEST(ReviewTextTest, ACostlyChoiceTellsTheSituationTheChoiceAndTheExperts) {
    TReviewedChoice choice;
    // Turn and Choice count from 0 and are shown from 1, so 11 and 1 read as "Turn 12, choice 2".
    choice.Turn = 11;
    choice.Choice = 1;
    choice.Total = 640;
    choice.OtherTotal = 905;
    choice.Minuses = 2;
    choice.OtherMinuses = 0;
    choice.Pot = 85;
    // One card checks the singular, "1 free card".
    choice.FreeCards = 1;
    choice.Made = TChoiceMade::AddPoints;
    choice.Worth.Advice = TDecision::Throw;
    // Rounded, not cut off: 4.567 becomes 4.57 %.
    choice.Cost = 0.04567;
    EXPECT_EQ(CostlyChoiceText("Cy", choice),
              "Cy, turn 12: 640 against 905, minuses 2 and 0, pot 85, 1 free card. Chose Add "
              "Points, the Expert chooses Throw Cards: 4.57 % given up.");
    EXPECT_EQ(PickedChoiceName(choice), "Turn 12, choice 2");
}

TEST(ReviewTextTest, AGameWithoutAReviewSaysWhy) {
    EXPECT_EQ(ReviewNoteText(TReviewNow::TState::NotTwoPlayers),
              "The review is for two-player games.");
    EXPECT_EQ(ReviewNoteText(TReviewNow::TState::NoTable),
              "The review needs the Expert's table, which cannot be read.");
    // A review that is ready needs no note, so the text is empty.
    EXPECT_TRUE(ReviewNoteText(TReviewNow::TState::Ready).isEmpty());
}

} // namespace
