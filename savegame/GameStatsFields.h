// The statistics a game file carries beside the game: each player's counts and every change of a
// total so far, so the Statistics window goes on with a loaded game as it was.
#pragma once

#include "engine/GameSnapshot.h"
#include "savegame/GameFileFields.h"
#include "stats/GameStats.h"

#include <QByteArray>
#include <QJsonValue>

/// The "statistics" member of a game file, indented for its place at the top level.
QByteArray GameStatsText(const TGameStats& stats);

/// Reads the "statistics" member for `game`, whose rules have been checked: every count is a
/// whole number in range, and the changes are the players' ledgers in the order of the game.
TGameStats ReadGameStats(const GameFileFields::TReader& reader, const QJsonValue& value,
                         const TGameSnapshot& game);
