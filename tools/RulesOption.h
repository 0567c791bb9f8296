// The rules a tool plays or solves under, from --rules: a preset's key or a file of rules.
#pragma once

#include "engine/Rules.h"

#include <optional>
#include <string>

/// The rules `value` names: a preset's key ("quick"), else a file holding the rules as RulesText
/// writes them, on one line or one key=value a line (blank lines and lines from '#' on are
/// skipped; keys left out keep the designed value). Nothing, with `error` in English naming the
/// file and the faulty entry or field, when the rules cannot be read or fail CheckRules.
std::optional<TRules> ReadRulesOption(const std::string& value, std::string& error);

/// The rules in a line for a tool's report: the preset's key, or the whole RulesText.
std::string RulesOptionName(const TRules& rules);
