// The Statistics window's note on records that are not saved: nothing while they are, and the
// file's own error when new records could not be written.
#include "ui/text/StatsText.h"

#include <gtest/gtest.h>

namespace {

TEST(StatsTextTest, TheNoteSaysWhyTheRecordsAreNotSaved) {
    EXPECT_TRUE(RecordsNotSavedText({}).isEmpty());
    EXPECT_EQ(RecordsNotSavedText({TRecordsNotSaved::TWhy::NoFolder, {}}),
              "The records of this session are not saved: there is no application data folder "
              "to keep them in.");
    EXPECT_EQ(RecordsNotSavedText({TRecordsNotSaved::TWhy::FileLeftAsItIs, {}}),
              "The records of this session are not saved: the records file could not be read "
              "and was left as it is.");
    EXPECT_EQ(
        RecordsNotSavedText({TRecordsNotSaved::TWhy::CannotWrite,
                             {TFileAction::Create, "r.json", TFileReason::System, "Disk full"}}),
        "The records of this session are not saved: Cannot create file \"r.json\". Disk "
        "full");
}

TEST(StatsTextTest, AGameIsCountedInTheTurnsOfEveryPlayerAndSaysSo) {
    // The same game reads alike in the line over the chart and in the records: its length adds
    // up every player's turns, and the record of the quickest win says it counts the winner's.
    TGameStats won;
    won.NumPlayers = 2;
    won.Players[1] = {.Name = "Ann", .Turns = 37};
    won.Players[2] = {.Name = "Bob", .Turns = 37};
    won.Winner = 1;
    EXPECT_EQ(GameSummaryText(won), "Game won by Ann after 74 turns in all.");
    EXPECT_EQ(LongestGameText({74, "Ann"}), "Longest game: 74 turns in all (won by Ann)");
    EXPECT_EQ(FewestTurnsText({37, "Ann"}),
              "Fewest turns to win: 37 turns of the winner's own (Ann)");
    EXPECT_EQ(BestTurnText({1, "Bob"}), "Best turn: 1 point (Bob)");
    won.Winner = 0;
    EXPECT_EQ(GameSummaryText(won), "Game in progress: 74 turns played in all.");
}

} // namespace
