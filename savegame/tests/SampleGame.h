// The game file of the example in docs/game-file.md: three players, Bob (a computer) with a pot of
// 45 pending; and the game it holds. Then the same game with its statistics.
#pragma once

#include "engine/GameSnapshot.h"
#include "engine/testing/SampleSnapshot.h"
#include "stats/GameStats.h"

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
    "pot": 45,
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
    return SampleSnapshot();
}

// A member of the game's object, not a JSON text by itself. The figures agree with each other and
// with the game: turns are zero throws plus banks, 3 + 2 = 5 for Ann and 4 + 0 = 4 for Bob, whose
// pending turn is not counted yet. The changes of each player give the totals in SampleGameText,
// as 300 and then 250 for Cy.
inline const QByteArray SampleStatsText = R"json(    "statistics": {
        "players": [
            { "turns": 5, "throws": 8, "zeroThrows": 3, "minuses": 2, "threeMinusLosses": 0, "overtakenLosses": 0, "banks": 2, "pointsBanked": 110, "bestTurn": 60 },
            { "turns": 4, "throws": 6, "zeroThrows": 4, "minuses": 0, "threeMinusLosses": 0, "overtakenLosses": 0, "banks": 0, "pointsBanked": 0, "bestTurn": 0 },
            { "turns": 4, "throws": 9, "zeroThrows": 3, "minuses": 3, "threeMinusLosses": 1, "overtakenLosses": 0, "banks": 1, "pointsBanked": 300, "bestTurn": 300 }
        ],
        "changes": [
            { "player": 3, "kind": "bank", "total": 300 },
            { "player": 1, "kind": "bank", "total": 60 },
            { "player": 1, "kind": "bank", "total": 110 },
            { "player": 3, "kind": "three minuses", "total": 250 }
        ]
    }
)json";

// The example with its statistics after the hand.
inline QByteArray SampleGameWithStatsText() {
    QByteArray text = SampleGameText;
    const QByteArray end = "    ]\n}\n";
    // The last 8 bytes go by position, without being compared with the ending. The bracket comes
    // back with a comma, so that the statistics can follow as one more member.
    text.replace(text.size() - end.size(), end.size(), "    ],\n" + SampleStatsText + "}\n");
    return text;
}

// The same figures as SampleStatsText, in the order of its keys, with the name put first because
// the statistics in the text hold none. Seats count from 1, as "player" does in the changes. A
// figure changed in one place must be changed in the other.
inline TGameStats SampleStats() {
    TGameStats stats;
    stats.NumPlayers = 3;
    stats.Players[1] = {"Ann", 5, 8, 3, 2, 0, 0, 2, 110, 60};
    stats.Players[2] = {"Bob", 4, 6, 4, 0, 0, 0, 0, 0, 0};
    stats.Players[3] = {"Cy", 4, 9, 3, 3, 1, 0, 1, 300, 300};
    stats.Changes = {{3, TChangeKind::Bank, 300},
                     {1, TChangeKind::Bank, 60},
                     {1, TChangeKind::Bank, 110},
                     {3, TChangeKind::ThreeMinuses, 250}};
    return stats;
}
