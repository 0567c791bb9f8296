// A two-player game file with its decisions, five turns played and the sixth in play: Ann banks
// 100 and Bob 60; Ann throws a zero (a minus); Bob banks 300 past Ann, who loses 50 and then
// throws a zero again (her second minus); Bob has thrown once more with a pot of 20 pending.
#pragma once

#include <QByteArray>

inline const QByteArray DecisionsGameText = R"json({
    "format": "Jorvalen game",
    "version": 1,
    "players": [
        {
            "name": "Ann",
            "playedBy": "person",
            "totals": [100, 50],
            "minuses": 2
        },
        {
            "name": "Bob",
            "playedBy": "computer (expert)",
            "totals": [60, 360],
            "minuses": 0
        }
    ],
    "currentPlayer": 2,
    "phase": "pot pending",
    "pot": 20,
    "hand": [
        { "value": 1, "held": 1 },
        { "value": 1, "held": 1 },
        { "value": 2, "held": 0 },
        { "value": 3, "held": 0 },
        { "value": 4, "held": 0 }
    ],
    "decisions": [
        { "player": 1, "totals": [0, 0], "minuses": [0, 0], "choices": [
            { "pot": 50, "freeCards": 3, "choice": "throw cards" },
            { "pot": 100, "freeCards": 2, "choice": "add points" }
        ] },
        { "player": 2, "totals": [100, 0], "minuses": [0, 0], "choices": [
            { "pot": 60, "freeCards": 3, "choice": "add points" }
        ] },
        { "player": 1, "totals": [100, 60], "minuses": [0, 0], "choices": [
            { "pot": 10, "freeCards": 4, "choice": "throw cards" }
        ] },
        { "player": 2, "totals": [100, 60], "minuses": [1, 0], "choices": [
            { "pot": 300, "freeCards": 5, "choice": "add points" }
        ] },
        { "player": 1, "totals": [50, 360], "minuses": [1, 0], "choices": [] },
        { "player": 2, "totals": [50, 360], "minuses": [2, 0], "choices": [
            { "pot": 10, "freeCards": 4, "choice": "throw cards" }
        ] }
    ]
}
)json";
