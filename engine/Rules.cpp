/*
 * Checks a rule set field by field, offers a fixed table of named rule sets, and turns a rule set
 * into text and back. One table of keys serves both directions: RulesText works through
 * RulesEntries, ParseRulesText through RulesFromEntries, and RulesKey hashes the text. Reading
 * back tests keys, number syntax and switch values but no ranges, so a rule set read from outside
 * has yet to go through CheckRules.
 */
#include "engine/Rules.h"

#include "engine/TextMark.h"

#include <charconv>
#include <limits>

// The numbers are the member defaults of TRules. The presets and RulesFromEntries start from the
// same defaults, so a change to one reaches them too.
const TRules& TRules::Designed() {
    static const TRules designed{};
    return designed;
}

// Low and High are filled in even for a gate that is off, so a caller has to look at On before
// using them. The Starting gate has no switch; with an entry score of 50 it ends at 49.
TGateBand TRules::Band(TGate gate) const {
    switch (gate) {
    case TGate::Starting:
        return {true, std::numeric_limits<std::int32_t>::min(), EntryScore - 1};
    case TGate::Second:
        return SecondGate;
    case TGate::MidWay:
        return MidWayGate;
    case TGate::Final:
        return {FinalGateOn, FinalGateLow, WinningTotal};
    }
    // Reached only by a value outside the four enumerators, which gets a band that is off.
    return {false, 0, 0};
}

// --- Checking ------------------------------------------------------------------------------------

namespace {

// Checks one field after another and keeps the first fault.
class TRulesCheck {
public:
    /// A multiple of the step from `min` to `max`.
    void Points(TRuleField field, std::int32_t value, std::int32_t min, std::int32_t max) {
        // The step is tested first, so a value that fails both tests, such as a winning total of
        // 7, is reported as NotAStep with Min and Max left at 0.
        Step(field, value, value);
        Range(field, value, min, max);
    }
    /// The last total of a band: one less than a multiple of the step, from `min` to `max`.
    void BandEnd(TRuleField field, std::int32_t value, std::int32_t min, std::int32_t max) {
        Step(field, value, value + 1);
        Range(field, value, min, max);
    }
    void Range(TRuleField field, std::int32_t value, std::int32_t min, std::int32_t max) {
        // Once a fault is kept, later checks change nothing. The order of the calls in CheckRules
        // therefore decides which fault is reported, and the calls need no test between them.
        if (!fault_ && (value < min || value > max)) {
            fault_ = TRulesFault{field, TRulesFault::TKind::OutOfRange, value, min, max};
        }
    }
    std::optional<TRulesFault> Fault() const { return fault_; }

private:
    void Step(TRuleField field, std::int32_t value, std::int64_t stepped) {
        if (!fault_ && stepped % PointStep != 0) {
            fault_ = TRulesFault{field, TRulesFault::TKind::NotAStep, value, 0, 0};
        }
    }

    std::optional<TRulesFault> fault_;
};

} // namespace

std::optional<TRulesFault> CheckRules(const TRules& rules) {
    TRulesCheck check;
    const std::int32_t win = rules.WinningTotal;
    check.Points(TRuleField::WinningTotal, win, LowestWinningTotal, HighestWinningTotal);
    // The winning total bounds the checks below, so they mean something only once it is known to
    // be good.
    if (check.Fault()) {
        return check.Fault();
    }
    // The highest multiple of the step below the win: 995 for a win of 1000.
    const std::int32_t lastBelowWin = win - PointStep;
    check.Points(TRuleField::EntryScore, rules.EntryScore, PointStep, lastBelowWin);
    // Each band starts above the one before it and ends below the win.
    std::int32_t free = rules.EntryScore;
    // `free` is the lowest total at which the next band may start. As designed it goes from 50 to
    // 300 after the Second gate and to 700 after the Mid-way gate, which the Final gate's 900
    // clears. A gate that is off leaves it alone and has its numbers unchecked. A band ending at
    // 999 would leave the next gate a range of 1000 to 995, which no number can meet.
    const auto band = [&](const TGateBand& gate, TRuleField low, TRuleField high) {
        if (!gate.On) {
            return;
        }
        check.Points(low, gate.Low, free, lastBelowWin);
        // The shortest band covers one step: a Low of 200 allows a High from 204 up.
        check.BandEnd(high, gate.High, gate.Low + PointStep - 1, win - 1);
        free = gate.High + 1;
    };
    band(rules.SecondGate, TRuleField::SecondGateLow, TRuleField::SecondGateHigh);
    band(rules.MidWayGate, TRuleField::MidWayGateLow, TRuleField::MidWayGateHigh);
    if (rules.FinalGateOn) {
        check.Points(TRuleField::FinalGateLow, rules.FinalGateLow, free, lastBelowWin);
        check.Points(TRuleField::FinalGateException, rules.FinalGateException, rules.FinalGateLow,
                     lastBelowWin);
    }
    if (rules.MinusesCount) {
        // The limit is a count of minuses, not points, so it has no step to keep.
        check.Range(TRuleField::MinusLimit, rules.MinusLimit, 1, HighestMinusLimit);
        check.Points(TRuleField::MinusPenalty, rules.MinusPenalty, PointStep, lastBelowWin);
    }
    if (rules.OvertakingCosts) {
        check.Points(TRuleField::OvertakePenalty, rules.OvertakePenalty, PointStep, lastBelowWin);
    }
    return check.Fault();
}

// --- Presets
// ---------------------------------------------------------------------------------------

namespace {

// The designed numbers halved; the switches and the minus limit keep their defaults.
TRules QuickRules() {
    TRules rules;
    rules.WinningTotal = 500;
    rules.EntryScore = 25;
    rules.SecondGate = {true, 100, 149};
    rules.MidWayGate = {true, 300, 349};
    rules.FinalGateLow = 450;
    rules.FinalGateException = 470;
    rules.MinusPenalty = 25;
    rules.OvertakePenalty = 25;
    return rules;
}

// The designed numbers doubled, which puts the win exactly at HighestWinningTotal.
TRules LongRules() {
    TRules rules;
    rules.WinningTotal = 2000;
    rules.EntryScore = 100;
    rules.SecondGate = {true, 400, 599};
    rules.MidWayGate = {true, 1200, 1399};
    rules.FinalGateLow = 1800;
    rules.FinalGateException = 1880;
    rules.MinusPenalty = 100;
    rules.OvertakePenalty = 100;
    return rules;
}

// Only switches change, so the numbers of the gates that are off stay as designed and still count
// in comparisons and in the text.
TRules FamilyRules() {
    TRules rules;
    rules.SecondGate.On = false;
    rules.MidWayGate.On = false;
    rules.FinalGateOn = false;
    rules.OvertakingCosts = false;
    return rules;
}

} // namespace

// Built on the first call and not changed afterwards, so the pointers that FindRulesPreset and
// PresetOf return into it stay good until the program exits.
const std::vector<TRulesPresetInfo>& RulesPresets() {
    static const std::vector<TRulesPresetInfo> presets = {
        {TRulesPreset::Designed, "designed", JORVALEN_TEXT("Rules", "As designed"), TRules{}},
        {TRulesPreset::Quick, "quick", JORVALEN_TEXT("Rules", "Quick game to 500"), QuickRules()},
        {TRulesPreset::Long, "long", JORVALEN_TEXT("Rules", "Long game to 2000"), LongRules()},
        {TRulesPreset::Family, "family",
         JORVALEN_TEXT("Rules", "Family game: Starting gate only, no overtaking penalty"),
         FamilyRules()},
    };
    return presets;
}

const TRulesPresetInfo* FindRulesPreset(std::string_view key) {
    for (const TRulesPresetInfo& preset : RulesPresets()) {
        if (key == preset.Key) {
            return &preset;
        }
    }
    return nullptr;
}

const TRulesPresetInfo* PresetOf(const TRules& rules) {
    for (const TRulesPresetInfo& preset : RulesPresets()) {
        if (rules == preset.Rules) {
            return &preset;
        }
    }
    return nullptr;
}

// --- Keeping
// ---------------------------------------------------------------------------------------

namespace {

// Every field by its key, for writing and reading alike.
struct TRulesKeyField {
    const char* Key;
    // In each row exactly one of Number, Switch, BandSwitch and BandNumber is set; Read and Write
    // pick their branch by which one it is.
    std::int32_t TRules::*Number;
    bool TRules::*Switch;
    bool TGateBand::*BandSwitch;
    std::int32_t TGateBand::*BandNumber;
    // The gate that BandSwitch or BandNumber reaches into; null for a field that lies directly in
    // TRules.
    TGateBand TRules::*Band;
};

// Keys and row order fix the spelling of RulesText and so the value of RulesKey. Renaming a key
// makes text saved under the old one unreadable, and a field of TRules without a row here would be
// lost on the way through text.
const std::vector<TRulesKeyField>& KeyFields() {
    static const std::vector<TRulesKeyField> fields = {
        {"winningTotal", &TRules::WinningTotal, nullptr, nullptr, nullptr, nullptr},
        {"entryScore", &TRules::EntryScore, nullptr, nullptr, nullptr, nullptr},
        {"secondGate", nullptr, nullptr, &TGateBand::On, nullptr, &TRules::SecondGate},
        {"secondGateLow", nullptr, nullptr, nullptr, &TGateBand::Low, &TRules::SecondGate},
        {"secondGateHigh", nullptr, nullptr, nullptr, &TGateBand::High, &TRules::SecondGate},
        {"midWayGate", nullptr, nullptr, &TGateBand::On, nullptr, &TRules::MidWayGate},
        {"midWayGateLow", nullptr, nullptr, nullptr, &TGateBand::Low, &TRules::MidWayGate},
        {"midWayGateHigh", nullptr, nullptr, nullptr, &TGateBand::High, &TRules::MidWayGate},
        {"finalGate", nullptr, &TRules::FinalGateOn, nullptr, nullptr, nullptr},
        {"finalGateLow", &TRules::FinalGateLow, nullptr, nullptr, nullptr, nullptr},
        {"finalGateException", &TRules::FinalGateException, nullptr, nullptr, nullptr, nullptr},
        {"minusesCount", nullptr, &TRules::MinusesCount, nullptr, nullptr, nullptr},
        {"minusLimit", &TRules::MinusLimit, nullptr, nullptr, nullptr, nullptr},
        {"minusPenalty", &TRules::MinusPenalty, nullptr, nullptr, nullptr, nullptr},
        {"overtakingCosts", nullptr, &TRules::OvertakingCosts, nullptr, nullptr, nullptr},
        {"overtakePenalty", &TRules::OvertakePenalty, nullptr, nullptr, nullptr, nullptr},
    };
    return fields;
}

std::int32_t Read(const TRules& rules, const TRulesKeyField& field) {
    if (field.Number != nullptr) {
        return rules.*field.Number;
    }
    if (field.Switch != nullptr) {
        return rules.*field.Switch ? 1 : 0;
    }
    const TGateBand& band = rules.*field.Band;
    return field.BandSwitch != nullptr ? (band.*field.BandSwitch ? 1 : 0) : band.*field.BandNumber;
}

// A refused switch value leaves the rules untouched; numbers are stored whatever their range.
bool Write(TRules& rules, const TRulesKeyField& field, std::int32_t value) {
    const bool isSwitch = field.Switch != nullptr || field.BandSwitch != nullptr;
    if (isSwitch && value != 0 && value != 1) {
        return false;
    }
    if (field.Number != nullptr) {
        rules.*field.Number = value;
    } else if (field.Switch != nullptr) {
        rules.*field.Switch = value == 1;
    } else if (field.BandSwitch != nullptr) {
        (rules.*field.Band).*field.BandSwitch = value == 1;
    } else {
        (rules.*field.Band).*field.BandNumber = value;
    }
    return true;
}

} // namespace

std::vector<TRulesEntry> RulesEntries(const TRules& rules) {
    std::vector<TRulesEntry> entries;
    for (const TRulesKeyField& field : KeyFields()) {
        entries.push_back({field.Key, Read(rules, field)});
    }
    return entries;
}

// A key that is missing keeps its designed value, so an empty list gives the designed rules; of
// two entries with the same key the later one wins.
std::optional<TRules> RulesFromEntries(const std::vector<TRulesEntry>& entries) {
    TRules rules;
    for (const TRulesEntry& entry : entries) {
        const TRulesKeyField* found = nullptr;
        for (const TRulesKeyField& field : KeyFields()) {
            if (entry.Key == field.Key) {
                found = &field;
            }
        }
        if (found == nullptr || !Write(rules, *found, entry.Value)) {
            return std::nullopt;
        }
    }
    return rules;
}

std::string RulesText(const TRules& rules) {
    std::string text;
    for (const TRulesEntry& entry : RulesEntries(rules)) {
        if (!text.empty()) {
            text += ';';
        }
        text += entry.Key + '=' + std::to_string(entry.Value);
    }
    return text;
}

std::optional<TRules> ParseRulesText(std::string_view text) {
    std::vector<TRulesEntry> entries;
    while (!text.empty()) {
        // Without a further ';' find returns npos, and the minimum makes the item run to the end
        // of the text.
        const std::size_t end = std::min(text.find(';'), text.size());
        const std::string_view item = text.substr(0, end);
        // Skips the ';' as well, but not past the end, which remove_prefix does not allow.
        // "a=1;b=2" leaves "b=2", then nothing. One ';' at the very end is accepted, while an
        // empty item between two of them has no '=' and fails.
        text.remove_prefix(std::min(end + 1, text.size()));
        const std::size_t equals = item.find('=');
        if (equals == std::string_view::npos) {
            return std::nullopt;
        }
        const std::string_view number = item.substr(equals + 1);
        std::int32_t value = 0;
        const auto [rest, error] =
            std::from_chars(number.data(), number.data() + number.size(), value);
        // The number must fill the rest of the item: "50x" stops early, and a value too big for 32
        // bits comes back as an error.
        if (error != std::errc{} || rest != number.data() + number.size() || number.empty()) {
            return std::nullopt;
        }
        entries.push_back({std::string(item.substr(0, equals)), value});
    }
    return RulesFromEntries(entries);
}

std::uint64_t RulesKey(const TRules& rules) {
    std::uint64_t hash = 0xcbf29ce484222325ULL;
    for (const char c : RulesText(rules)) {
        // The cast keeps the byte within 0 to 255 where char is signed, so the hash is the same on
        // every platform; the product below wraps at 64 bits by design of the hash.
        hash ^= static_cast<unsigned char>(c);
        hash *= 0x100000001b3ULL;
    }
    return hash;
}
