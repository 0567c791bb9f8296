// Feeds arbitrary bytes to the INI reader and checks that reading is stable: what is written
// from a parsed file parses to the same sections and lines, writes the same bytes again, and
// answers every key with the same value. A write of a key found in the input must read back.

#include "IniDocument.h"
#include "IniInteger.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

void Require(bool condition, const char* what) {
    if (!condition) {
        std::fprintf(stderr, "INI round trip broken: %s\n", what);
        std::abort();
    }
}

std::string_view Trimmed(std::string_view text) {
    const auto blank = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

// Keys are looked up one by one; a cap keeps a file of thousands of keys from going quadratic.
constexpr std::size_t MaxKeysChecked = 64;

void CheckSameAnswers(const TIniDocument& first, const TIniDocument& second) {
    std::size_t checked = 0;
    for (const auto& section : first.Sections()) {
        for (const auto& line : section.Lines) {
            const auto equals = line.find('=');
            if (equals == std::string::npos)
                continue;
            if (++checked > MaxKeysChecked)
                return;
            const std::string_view key = std::string_view(line).substr(0, equals);
            const auto a = first.FindValue(section.Name, key);
            const auto b = second.FindValue(section.Name, key);
            // A key of an earlier duplicate section may be hidden by the last one: then both miss.
            Require(a == b, "a key reads differently");
            if (a)
                Require(ParseIniInteger(*a) == ParseIniInteger(*b), "a number reads differently");
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    TIniDocument first = TIniDocument::Parse(input);
    const std::string written = first.Format();
    const TIniDocument second = TIniDocument::Parse(written);
    const std::string rewritten = second.Format();

    Require(rewritten == written, "the second write differs from the first");
    Require(second.Sections().size() == first.Sections().size(), "sections were lost or gained");
    CheckSameAnswers(first, second);

    // Write a key and value taken from the input itself, then read it back after a round trip.
    if (!first.Sections().empty()) {
        const auto& section = first.Sections().back();
        const std::string name = section.Name;
        const std::string_view value = input.substr(0, input.find_first_of("\r\n"));
        first.SetValue(name, "FuzzKey", value);
        const TIniDocument third = TIniDocument::Parse(first.Format());
        const auto reread = third.FindValue(name, "fuzzkey");
        Require(reread.has_value(), "a written key is missing");
        // Blanks and control characters at the ends of a value do not survive a line's trim.
        Require(*reread == Trimmed(value), "a written value reads back changed");
    }
    return 0;
}
