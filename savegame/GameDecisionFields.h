// The choices a game file carries beside a two-player game, turn by turn, so that the game can
// be reviewed once it is over, however often it was saved and taken up on the way.
#pragma once

#include "engine/GameSnapshot.h"
#include "savegame/GameFileFields.h"
#include "stats/DecisionLog.h"
#include "stats/GameStats.h"

#include <QByteArray>
#include <QJsonValue>

#include <cstddef>

/// The most turns and choices a file keeps: ten times a long game, and few enough that the
/// largest game the reader takes stays within the file's cap.
inline constexpr std::size_t MaxDecisionTurns = 1'000;
inline constexpr std::size_t MaxDecisionChoices = 2'000;

/// The "decisions" member of a game file, indented for its place at the top level.
QByteArray GameDecisionsText(const TDecisionLog& log);

/// Reads the "decisions" member for `game`, whose rules have been checked: a two-player game,
/// turns taking turns from the moment the record began, each turn beginning where the one
/// before it left the totals and minus counts, every bank one the gates take, the totals the
/// turns leave the last entries of the ledgers, and the last turn the one in play. With the
/// file's `stats` (null when it has none), each count of the statistics is at least what the
/// turns recorded give: the statistics may have begun before the decisions, never after.
TDecisionLog ReadGameDecisions(const GameFileFields::TReader& reader, const QJsonValue& value,
                               const TGameSnapshot& game, const TGameStats* stats);
