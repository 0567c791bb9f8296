// The rules of the game as the Help window shows them, with worked examples of banking.
#pragma once

#include <QString>

#include <cstdint>
#include <vector>

struct TRules;

/// One worked example of the gate rules: a player at `Total` offers a pot of `Pot`.
struct TBankExample {
    std::int32_t Total;
    std::int32_t Pot;
    /// True when the pot is banked (or wins), false when the gates refuse it.
    bool Banked;
};

/// The examples the rules text quotes under `rules`, so that they can be checked against the
/// rules engine.
std::vector<TBankExample> BankExamples(const TRules& rules);

/// The whole rules text under `rules` as rich text (HTML).
QString RulesHtml(const TRules& rules);
