/*
 * Turns the value of --rules into a rule set, and a rule set back into a short name. The value is
 * tried as a preset key first and as a file path only after that. A file's text must pass a size
 * limit, a parse of each entry alone, a parse of all entries together and a check of the resulting
 * rules. The first step that fails writes its reason to error and ends with no value; on success
 * error is left as it was.
 */
#include "tools/RulesOption.h"

#include <array>
#include <fstream>
#include <sstream>

namespace {

// A rule set's file is a few lines; anything far longer is no such file.
constexpr std::streamsize LongestRulesFile = 64 * 1024;

// The key of each field in the order of TRuleField, as the file writes it.
constexpr std::array<const char*, 11> FieldKeys = {
    "winningTotal",  "entryScore",     "secondGateLow",   "secondGateHigh",
    "midWayGateLow", "midWayGateHigh", "finalGateLow",    "finalGateException",
    "minusLimit",    "minusPenalty",   "overtakePenalty",
};

// The field's number is the index into FieldKeys, so a field added to TRuleField needs its key at
// the same place; at() throws for one past the end. A minusLimit of 0 with bounds 1 and 5 reads
// "minusLimit is 0, not 1 to 5".
std::string FaultEnglish(const TRulesFault& fault) {
    const std::string field = FieldKeys.at(static_cast<std::size_t>(fault.Field));
    const std::string value = std::to_string(fault.Value);
    if (fault.Kind == TRulesFault::TKind::NotAStep) {
        const bool high =
            fault.Field == TRuleField::SecondGateHigh || fault.Field == TRuleField::MidWayGateHigh;
        return field + " is " + value + ", not " + (high ? "one less than " : "") +
               "a multiple of " + std::to_string(PointStep);
    }
    return field + " is " + value + ", not " + std::to_string(fault.Min) + " to " +
           std::to_string(fault.Max);
}

// The carriage return counts as blank because the file is read in binary, where lines may end in
// "\r\n". For " \ta=1\r" the first kept index is 2 and the last 4, so 3 characters remain.
std::string Trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

std::string PresetKeys() {
    std::string keys;
    for (const TRulesPresetInfo& preset : RulesPresets()) {
        keys += (keys.empty() ? "" : ", ") + std::string(preset.Key);
    }
    return keys;
}

} // namespace

std::optional<TRules> ReadRulesOption(const std::string& value, std::string& error) {
    if (const TRulesPresetInfo* preset = FindRulesPreset(value)) {
        return preset->Rules;
    }
    std::ifstream file(value, std::ios::binary);
    if (!file) {
        error = "--rules takes a preset (" + PresetKeys() + ") or a file of rules; '" + value +
                "' is neither";
        return std::nullopt;
    }
    // One byte more than the limit is asked for, to tell a full file from one too long: 65536
    // bytes pass, while a longer file fills all 65537 and is refused.
    std::string text(static_cast<std::size_t>(LongestRulesFile) + 1, '\0');
    file.read(text.data(), LongestRulesFile + 1);
    text.resize(static_cast<std::size_t>(file.gcount()));
    // A shorter file sets the stream's fail and end flags in normal use, so only bad() counts as a
    // read error.
    if (file.bad() || text.size() > static_cast<std::size_t>(LongestRulesFile)) {
        error = "the rules file " + value + " cannot be read or is far too long";
        return std::nullopt;
    }
    // Every entry alone first, so that a fault names the entry.
    std::string joined;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        // Without a '#', find gives npos and substr keeps the whole line.
        line = Trimmed(line.substr(0, line.find('#')));
        std::istringstream items(line);
        // A line may hold several entries: "entryScore=50; minusLimit=3 # note" adds
        // "entryScore=50;minusLimit=3" to joined.
        for (std::string item; std::getline(items, item, ';');) {
            item = Trimmed(item);
            if (item.empty()) {
                continue;
            }
            if (!ParseRulesText(item)) {
                error = "the rules file " + value + " holds '" + item +
                        "', which is no rule (key=whole number; see jorvalen-solve --help)";
                return std::nullopt;
            }
            joined += (joined.empty() ? "" : ";") + item;
        }
    }
    // A file of blanks and remarks alone arrives here as an empty text, and ParseRulesText decides
    // what that means.
    std::optional<TRules> rules = ParseRulesText(joined);
    if (!rules) {
        error = "the rules file " + value + " cannot be read as rules";
        return std::nullopt;
    }
    // Only rules from a file are checked; a preset has already been returned above.
    if (const std::optional<TRulesFault> fault = CheckRules(*rules)) {
        error = "the rules in " + value + " are not playable: " + FaultEnglish(*fault);
        return std::nullopt;
    }
    return rules;
}

// Only the rules themselves are looked at, so a set read from a file also gets a preset's key when
// PresetOf finds one for it.
std::string RulesOptionName(const TRules& rules) {
    const TRulesPresetInfo* preset = PresetOf(rules);
    return preset != nullptr ? std::string(preset->Key) : RulesText(rules);
}
