#include "GameSyst.h"

#include <gtest/gtest.h>

TEST(GameState, NewGameStartsWithPlayerOne) {
    NewGame(3, TPlayerNames{});
    EXPECT_EQ(GetCurPlayer(), 1);
}
