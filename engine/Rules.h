// The numbers of the rules, as one value a game carries: the winning total, the gates, the
// minus limit and the penalties. `TRules{}` is the game as designed; a house rule set is another
// value of the same type, checked by CheckRules before any game is played under it. Nothing
// outside this unit writes a number of the rules.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Every total, pot and penalty of the game is a multiple of this many points: the cards score
/// in fives, so no rule can ask for another step.
inline constexpr std::int32_t PointStep = 5;

/// Totals and pots never go beyond this, either way, so no sum of two of them can overflow.
/// No real game comes near it: a turn adds at most a few thousand points.
inline constexpr std::int32_t PointsLimit = 1'000'000'000;

/// The four gates, in the order of their bands.
enum class TGate : std::uint8_t { Starting, Second, MidWay, Final };
inline constexpr int GateCount = 4;

/// One band of totals, from Low to High, both included.
struct TGateBand {
    bool On = true;
    std::int32_t Low = 0;
    std::int32_t High = 0;
    bool operator==(const TGateBand&) const = default;
};

struct TRules {
    /// The total that wins.
    std::int32_t WinningTotal = 1000;
    /// Totals from this one on are clear of the Starting gate (the entry score); zero throws
    /// from here count minuses, and both players must stand here or above for an overtake to
    /// cost points.
    std::int32_t EntryScore = 50;
    TGateBand SecondGate{true, 200, 299};
    TGateBand MidWayGate{true, 600, 699};
    /// The Final gate reaches from its Low to the winning total, which the gate test includes
    /// though it has won.
    bool FinalGateOn = true;
    std::int32_t FinalGateLow = 900;
    /// The one total that a player in a gate may bank into a gate, and the highest total below
    /// the win that a player in a gate may reach. Only while the Final gate is on.
    std::int32_t FinalGateException = 940;
    /// Whether zero throws count minuses at all.
    bool MinusesCount = true;
    /// The minus that costs MinusPenalty; the count then starts again.
    std::int32_t MinusLimit = 3;
    std::int32_t MinusPenalty = 50;
    /// Whether a player overtaken by another's bank loses OvertakePenalty.
    bool OvertakingCosts = true;
    std::int32_t OvertakePenalty = 50;

    bool operator==(const TRules&) const = default;

    /// The game as designed.
    static const TRules& Designed();
    bool IsDesigned() const { return *this == Designed(); }

    /// The band of a gate; the Starting gate reaches down to every total below the entry score.
    TGateBand Band(TGate gate) const;
    /// The highest total below the win that a player in a gate may reach, and the one total in
    /// a gate such a player may bank onto; with the Final gate off, the winning total (no limit).
    std::int32_t Cap() const { return FinalGateOn ? FinalGateException : WinningTotal; }
    /// Minus counts a player can stand on at the start of a turn (1 when minuses do not count).
    int MinusStates() const { return MinusesCount ? MinusLimit : 1; }
};

// --- Checking a rule set -------------------------------------------------------------------------

/// The fields of a rule set, in the order a person reads them.
enum class TRuleField : std::uint8_t {
    WinningTotal,
    EntryScore,
    SecondGateLow,
    SecondGateHigh,
    MidWayGateLow,
    MidWayGateHigh,
    FinalGateLow,
    FinalGateException,
    MinusLimit,
    MinusPenalty,
    OvertakePenalty,
};

/// What is wrong with the first field that is wrong: its value is not a multiple of Step (a
/// gate's High must be one less than a multiple), or lies outside Min to Max.
struct TRulesFault {
    enum class TKind : std::uint8_t { NotAStep, OutOfRange };
    TRuleField Field = TRuleField::WinningTotal;
    TKind Kind = TKind::OutOfRange;
    std::int32_t Value = 0;
    std::int32_t Min = 0;
    std::int32_t Max = 0;
    bool operator==(const TRulesFault&) const = default;
};

/// The smallest and largest winning total a rule set may have: the Expert solves every rule set
/// it plays, and beyond this the solve would keep a player waiting for minutes.
inline constexpr std::int32_t LowestWinningTotal = 100;
inline constexpr std::int32_t HighestWinningTotal = 2000;
/// The most minuses a limit may ask for.
inline constexpr std::int32_t HighestMinusLimit = 5;

/// The first fault of a rule set, in field order; nothing when every rule holds: the bands lie
/// inside the game and in order, every number is a multiple of the point step, and every
/// penalty lies below the winning total.
std::optional<TRulesFault> CheckRules(const TRules& rules);

// --- Presets and keeping
// ---------------------------------------------------------------------------

/// The rule sets offered by name.
enum class TRulesPreset : std::uint8_t { Designed, Quick, Long, Family };

struct TRulesPresetInfo {
    TRulesPreset Preset;
    /// The key it is stored and named by on a command line.
    const char* Key;
    /// Its title, marked for translation.
    const char* Title;
    TRules Rules;
};

/// Every preset, the designed game first.
const std::vector<TRulesPresetInfo>& RulesPresets();
/// The preset of a key; nothing for another.
const TRulesPresetInfo* FindRulesPreset(std::string_view key);
/// The preset whose rules these are; nothing for a rule set of the player's own.
const TRulesPresetInfo* PresetOf(const TRules& rules);

/// The one field of a rule set as it is written by key (see RulesText).
struct TRulesEntry {
    std::string Key;
    std::int32_t Value = 0;
};

/// Every number of a rule set by key, in a fixed order ("winningTotal=1000"...); a switch is 0
/// or 1. The game file, the settings and the tools keep rules this way.
std::vector<TRulesEntry> RulesEntries(const TRules& rules);
/// Takes the entries back into a rule set, starting from the designed one: an unknown key or a
/// switch other than 0 or 1 gives nothing (the rule set is then not checked yet: CheckRules).
std::optional<TRules> RulesFromEntries(const std::vector<TRulesEntry>& entries);
/// The entries as one line of text, "key=value" joined by ';' (a stable spelling).
std::string RulesText(const TRules& rules);
/// Reads RulesText back; nothing for text that is not such a line.
std::optional<TRules> ParseRulesText(std::string_view text);
/// A stable 64-bit fingerprint of a rule set (FNV-1a of RulesText), for file names and caches.
std::uint64_t RulesKey(const TRules& rules);
