// A second judge of game files for the fuzzer to compare against: it reads the text with Qt's
// JSON parser and checks every field and rule as docs/game-file.md and the rules text state them,
// the plainest way, sharing no code with the program's reader, its checks or its engine.
#pragma once

#include <QByteArray>

#include <optional>
#include <string>

/// Why a game file must be refused, or nothing when it holds a game the rules allow (with
/// statistics that fit it, when it has them).
std::optional<std::string> ReferenceGameFault(const QByteArray& file);

/// True when the file names house rules: a "rules" object with a number that is not the
/// designed game's. This judge knows the designed game only, so its verdict on such a file is
/// not to be compared; the file is still checked for what any game must do.
bool NamesHouseRules(const QByteArray& file);
