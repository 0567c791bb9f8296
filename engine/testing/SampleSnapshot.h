// A game of three kept in the middle of a turn, for the tests of keeping and taking up games:
// Bob (a computer) has a pot of 45 pending with an Ace and two Fives held (20 of it from
// this round of throws, 25 from a round before in which all five cards scored).
#pragma once

#include "engine/GameSnapshot.h"

inline TGameSnapshot SampleSnapshot() {
    TGameSnapshot game;
    game.Players = {{"Ann", TPlayedBy::Person, {60, 110}, 1},
                    {"Bob", TPlayedBy::ComputerGood, {}, 0},
                    {"Cy", TPlayedBy::ComputerExpert, {300, 250}, 0}};
    game.CurrentPlayer = 2;
    game.Phase = TPhase::PotPending;
    const TCardSnapshot cards[] = {{1, 1}, {5, 1}, {2, 0}, {3, 0}, {5, 1}};
    for (int k = 1; k <= HandSize; ++k) {
        game.Hand[k] = cards[k - 1];
    }
    game.Pot = 45;
    return game;
}
