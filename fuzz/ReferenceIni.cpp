/*
 * Cuts INI text into trimmed lines, sorts each into header, setting or neither, and answers
 * queries by walking that list. Both the key listing and the lookup split the text afresh, so no
 * state is kept between calls. Names keep their spelling in the list and are folded to upper case
 * only when the lookup compares them. Turning a value into a number is a separate step on the text
 * the lookup returns.
 */
#include "fuzz/ReferenceIni.h"

#include <charconv>

namespace {

// Everything up to the space counts as blank, control characters included. The cast matters where
// char is signed: without it, bytes from 0x80 up would be negative and UTF-8 letters would be cut
// off the ends.
std::string Trim(std::string_view text) {
    std::size_t first = 0;
    std::size_t last = text.size();
    while (first < last && static_cast<unsigned char>(text[first]) <= ' ')
        ++first;
    while (last > first && static_cast<unsigned char>(text[last - 1]) <= ' ')
        --last;
    return std::string(text.substr(first, last - first));
}

// Folds ASCII letters only, independent of the locale; other bytes must match exactly.
std::string Upper(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 32);
    return text;
}

// What one line of the file is, after the trim.
struct TLine {
    enum { Skip, Header, Setting } Kind = Skip;
    std::string Name, Value; // section name, or key and value
};

// Every CR and LF ends a line; the empty lines this makes of CR LF are skipped like any other.
std::vector<TLine> Lines(std::string_view text) {
    // A UTF-8 byte-order mark at the start belongs to no line.
    if (text.starts_with("\xEF\xBB\xBF"))
        text.remove_prefix(3);
    std::vector<TLine> lines;
    std::string raw;
    // The order of the tests decides: "[a=b]" is a header, while "[a]=b" does not end in a bracket
    // and so is a setting with key "[a]". Only the first equals sign splits, so "a=b=c" has the
    // value "b=c".
    const auto finish = [&] {
        TLine line;
        const std::string trimmed = Trim(raw);
        raw.clear();
        if (trimmed.empty() || trimmed[0] == ';') {
        } else if (trimmed.size() >= 2 && trimmed.front() == '[' && trimmed.back() == ']') {
            line.Kind = TLine::Header;
            line.Name = Trim(std::string_view(trimmed).substr(1, trimmed.size() - 2));
        } else if (const auto equals = trimmed.find('='); equals != std::string::npos) {
            line.Kind = TLine::Setting;
            line.Name = Trim(std::string_view(trimmed).substr(0, equals));
            line.Value = Trim(std::string_view(trimmed).substr(equals + 1));
        }
        lines.push_back(std::move(line));
    };
    for (const char c : text) {
        if (c == '\r' || c == '\n')
            finish();
        else
            raw += c;
    }
    // The last line may have no line end, so it is closed here.
    finish();
    return lines;
}

} // namespace

std::vector<std::pair<std::string, std::string>> ReferenceKeys(std::string_view text) {
    std::vector<std::pair<std::string, std::string>> keys;
    // Points into `lines`, which stays unchanged during the walk. While it is null, settings stand
    // before any header and are left out.
    const std::string* section = nullptr;
    const auto lines = Lines(text);
    for (const TLine& line : lines) {
        if (line.Kind == TLine::Header)
            section = &line.Name;
        else if (line.Kind == TLine::Setting && section != nullptr)
            keys.emplace_back(*section, line.Name);
    }
    return keys;
}

std::optional<std::string> ReferenceLookup(std::string_view text, std::string_view section,
                                           std::string_view key) {
    const auto lines = Lines(text);
    // The last header of that name opens the section that counts; it ends at the next header.
    std::size_t start = lines.size();
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (lines[i].Kind == TLine::Header && Upper(lines[i].Name) == Upper(std::string(section)))
            start = i;
    std::optional<std::string> value;
    for (std::size_t i = start + 1; i < lines.size() && lines[i].Kind != TLine::Header; ++i)
        if (lines[i].Kind == TLine::Setting && Upper(lines[i].Name) == Upper(std::string(key)))
            value = lines[i].Value;
    return value;
}

std::optional<std::int32_t> ReferenceInteger(std::string_view value) {
    const auto whole = [](std::string_view digits, int base, std::uint64_t& number) {
        const auto [end, error] =
            std::from_chars(digits.data(), digits.data() + digits.size(), number, base);
        // The whole text must be digits: "12x" stops early and "$" alone leaves none, so both
        // fail.
        return !digits.empty() && error == std::errc() && end == digits.data() + digits.size();
    };
    std::uint64_t number = 0;
    for (const std::string_view prefix : {"$", "0x", "0X"}) {
        if (value.substr(0, prefix.size()) == prefix) {
            if (!whole(value.substr(prefix.size()), 16, number) || number > 0xFFFFFFFFu)
                return std::nullopt;
            // The bit pattern is kept, so "$FFFFFFFF" gives -1.
            return static_cast<std::int32_t>(static_cast<std::uint32_t>(number));
        }
    }
    const bool negative = !value.empty() && value[0] == '-';
    if (!value.empty() && (value[0] == '-' || value[0] == '+'))
        value.remove_prefix(1);
    // An unsigned parse takes no sign of its own, so "+-1" and "--1" stay no number.
    if (!whole(value, 10, number) || number > (negative ? 0x80000000u : 0x7FFFFFFFu))
        return std::nullopt;
    return static_cast<std::int32_t>(negative ? -static_cast<std::int64_t>(number)
                                              : static_cast<std::int64_t>(number));
}
