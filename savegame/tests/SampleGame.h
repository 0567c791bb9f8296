// The game file of the README's example: three players, Bob (a computer) with a pot of 35
// pending; and the game it holds.
#pragma once

#include "GameSnapshot.h"

#include <QByteArray>
#include <QString>

#include <ostream>

// Messages show as text when a check fails.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

inline const QByteArray SampleGameText = R"json({
    "format": "Jorvalen game",
    "version": 1,
    "players": [
        {
            "name": "Ann",
            "playedBy": "person",
            "totals": [60, 110],
            "minuses": 1
        },
        {
            "name": "Bob",
            "playedBy": "computer (good)",
            "totals": [],
            "minuses": 0
        },
        {
            "name": "Cy",
            "playedBy": "computer (expert)",
            "totals": [300, 250],
            "minuses": 0
        }
    ],
    "currentPlayer": 2,
    "phase": "pot pending",
    "pot": 35,
    "hand": [
        { "value": 1, "held": 1 },
        { "value": 5, "held": 1 },
        { "value": 2, "held": 0 },
        { "value": 3, "held": 0 },
        { "value": 5, "held": 1 }
    ]
}
)json";

inline TGameSnapshot SampleGame() {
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
    game.Pot = 35;
    return game;
}
