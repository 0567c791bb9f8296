// The words of a rule set: the name of each of its fields, why a rule set cannot be played, and
// the name a game's rules go by.
#pragma once

#include "engine/Rules.h"

#include <QString>

/// The field as a player reads it in the rules' dialog and in a fault: "winning total".
QString RuleFieldName(TRuleField field);

/// Why a rule set cannot be played, naming the field: "the winning total is 5000, not 100 to
/// 2000".
QString RulesFaultText(const TRulesFault& fault);

/// The name of a game's rules: a preset's title, or "House rules" for a set of the player's own.
QString RulesTitle(const TRules& rules);
