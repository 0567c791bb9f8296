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

// The statistics of the game above from its start, put before its decisions: Ann threw five
// times in three turns (a bank, two zero throws that counted minuses, an overtake), Bob four
// times in two banked turns and the one in play.
inline const QByteArray DecisionsStatsText = R"json(    "statistics": {
        "players": [
            { "turns": 3, "throws": 5, "zeroThrows": 2, "minuses": 2, "threeMinusLosses": 0, "overtakenLosses": 1, "banks": 1, "pointsBanked": 100, "bestTurn": 100 },
            { "turns": 2, "throws": 4, "zeroThrows": 0, "minuses": 0, "threeMinusLosses": 0, "overtakenLosses": 0, "banks": 2, "pointsBanked": 360, "bestTurn": 300 }
        ],
        "changes": [
            { "player": 1, "kind": "bank", "total": 100 },
            { "player": 2, "kind": "bank", "total": 60 },
            { "player": 2, "kind": "bank", "total": 360 },
            { "player": 1, "kind": "overtaken", "total": 50 }
        ]
    },
)json";

inline QByteArray DecisionsGameWithStatsText() {
    QByteArray text = DecisionsGameText;
    const qsizetype at = text.indexOf("    \"decisions\"");
    return text.insert(at, DecisionsStatsText);
}
