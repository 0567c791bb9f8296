// The rules of the game as the Help window shows them, with worked examples of banking.
#pragma once

#include <QString>

#include <cstdint>
#include <span>

/// One worked example of the gate rules: a player at `Total` offers a pot of `Pot`.
struct TBankExample {
    std::int32_t Total;
    std::int32_t Pot;
    /// True when the pot is banked (or wins), false when the gates refuse it.
    bool Banked;
};

/// The examples the rules text quotes, so that they can be checked against the rules engine.
std::span<const TBankExample> BankExamples();

/// The whole rules text as rich text (HTML).
QString RulesHtml();
