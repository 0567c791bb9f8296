// Rule sets that the rule-generic tests run under: every preset and a custom set whose numbers
// differ from the designed ones in every field, so a constant left in place of a rule shows.
#pragma once

#include "engine/Rules.h"

#include <string>
#include <utility>
#include <vector>

inline TRules OddRules() {
    TRules rules;
    rules.WinningTotal = 1200;
    rules.EntryScore = 100;
    rules.SecondGate = {true, 250, 324};
    rules.MidWayGate = {false, 600, 699};
    rules.FinalGateLow = 1000;
    rules.FinalGateException = 1090;
    rules.MinusLimit = 2;
    rules.MinusPenalty = 75;
    rules.OvertakePenalty = 30;
    return rules;
}

/// A short game to 150 with every gate and both penalties but no minuses: its Expert table is
/// solved in a moment, for the tests that solve one.
inline TRules ShortGameRules() {
    TRules rules;
    rules.WinningTotal = 150;
    rules.EntryScore = 25;
    rules.SecondGate = {true, 30, 44};
    rules.MidWayGate = {true, 90, 104};
    rules.FinalGateLow = 130;
    rules.FinalGateException = 140;
    rules.MinusesCount = false;
    rules.MinusPenalty = 25;
    rules.OvertakePenalty = 25;
    return rules;
}

/// Each rule set with a name for a test's parameter.
inline std::vector<std::pair<std::string, TRules>> TestRuleSets() {
    std::vector<std::pair<std::string, TRules>> sets;
    for (const TRulesPresetInfo& preset : RulesPresets()) {
        sets.emplace_back(preset.Key, preset.Rules);
    }
    sets.emplace_back("odd", OddRules());
    return sets;
}
