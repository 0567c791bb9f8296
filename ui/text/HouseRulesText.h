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

/// The rules' dialog's line on its rule set: "These rules cannot be played: the winning total is
/// 5000, not 100 to 2000.", or that they can be played when there is no fault.
QString RulesCheckLine(const std::optional<TRulesFault>& fault);

/// The new-game dialog's last item of its rules' choice, which opens the rules' dialog.
QString CustomRulesItem();

/// The main window's title during a game under `rules`: the title as it stands under the
/// designed rules, "Mostrel - Jorvalen — Quick game to 500" under others.
QString MainWindowTitle(const QString& title, const TRules& rules);

/// The main window's caption of the minus count under `rules`: `designed` (the form's own
/// caption) under the designed rules, "Minuses (3 for -25) :" under others, or that minuses do
/// not count.
QString MinusesCaption(const QString& designed, const TRules& rules);
