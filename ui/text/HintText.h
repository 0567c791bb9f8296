// The hint in words: the box that Help, Hint shows, and the main window's short line of odds.
#pragma once

#include "strategy/Hint.h"

#include <QString>

/// The hint box's text for the player `name`, line by line. `twoPlayers`: the game has two
/// players, so chances to win would be wanted where points stand instead.
QString HintBoxText(const THint& hint, const QString& name, bool twoPlayers);

/// The line of odds: the chance that the next throw scores nothing and what banking would give.
QString OddsLineText(const THint& hint);
