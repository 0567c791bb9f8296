// Why a game file cannot be read or written, in the player's words: the value at fault named as
// the file nests it ("\"totals\" of player 2"), what is wrong with it and its line, e.g.
// "line 12: card 3 has the value 9, not 1 to 6".
#pragma once

#include "savegame/GameFileFault.h"

#include <QString>

/// The value a fault is about, e.g. "\"name\" of player 2" or "total 3 of player 1".
QString FileWhereText(const TFileWhere& where);

/// The whole fault, with its line when it has one; no capital or full stop for a fault of the
/// file's text, so it stands after the notice that names the file.
QString GameFileFaultText(const TGameFileFault& fault);
