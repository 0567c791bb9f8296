#include "platform/ini/IniInteger.h"

#include <gtest/gtest.h>

#include <cctype>
#include <optional>
#include <string>

namespace {

struct TNumberCase {
    std::string Text;
    std::optional<std::int32_t> Expected;
};

void PrintTo(const TNumberCase& c, std::ostream* os) {
    *os << testing::PrintToString(c.Text);
}

// The text spelled with letters and digits only, as test names must be.
std::string CaseName(const std::string& text) {
    if (text.empty()) {
        return "Empty";
    }
    std::string name;
    for (const char c : text) {
        if (std::isalnum(static_cast<unsigned char>(c)) != 0 &&
            static_cast<unsigned char>(c) < 0x80) {
            name += c;
        } else if (c == '+') {
            name += "Plus";
        } else if (c == '-') {
            name += "Minus";
        } else if (c == '$') {
            name += "Dollar";
        } else if (c == ' ') {
            name += "Space";
        } else if (c == '.') {
            name += "Dot";
        } else if (name.size() < 8 || name.compare(name.size() - 8, 8, "NonAscii") != 0) {
            name += "NonAscii";
        }
    }
    return name;
}

class IniIntegerTest : public testing::TestWithParam<TNumberCase> {};

TEST_P(IniIntegerTest, ReadsTheNumberOrNothing) {
    EXPECT_EQ(ParseIniInteger(GetParam().Text), GetParam().Expected) << GetParam().Text;
}

INSTANTIATE_TEST_SUITE_P(
    Forms, IniIntegerTest,
    testing::Values(
        // Decimal with an optional sign, over the whole signed 32-bit range.
        TNumberCase{"0", 0}, TNumberCase{"2", 2}, TNumberCase{"+7", 7}, TNumberCase{"-1", -1},
        TNumberCase{"007", 7}, TNumberCase{"2147483647", 2147483647},
        TNumberCase{"-2147483648", INT32_MIN}, TNumberCase{"2147483648", std::nullopt},
        TNumberCase{"-2147483649", std::nullopt}, TNumberCase{"99999999999999999999", std::nullopt},
        // Hexadecimal after "$", "0x" or "0X", taken as a 32-bit pattern.
        TNumberCase{"$3F", 63}, TNumberCase{"$3f", 63}, TNumberCase{"0x3F", 63},
        TNumberCase{"0X3f", 63}, TNumberCase{"0x0", 0}, TNumberCase{"$00000000FF", 255},
        TNumberCase{"$7FFFFFFF", INT32_MAX}, TNumberCase{"$FFFFFFFF", -1},
        TNumberCase{"0x100000000", std::nullopt},
        // Everything else is not a number.
        TNumberCase{"", std::nullopt}, TNumberCase{"yes", std::nullopt},
        TNumberCase{"-", std::nullopt}, TNumberCase{"+", std::nullopt},
        TNumberCase{"$", std::nullopt}, TNumberCase{"0x", std::nullopt},
        TNumberCase{"-$10", std::nullopt}, TNumberCase{"$-10", std::nullopt},
        TNumberCase{"3F", std::nullopt}, TNumberCase{"1.5", std::nullopt},
        TNumberCase{"1 ", std::nullopt}, TNumberCase{" 1", std::nullopt},
        TNumberCase{"0x3G", std::nullopt}, TNumberCase{"1e3", std::nullopt},
        TNumberCase{"\xd9\xa3", std::nullopt}),
    [](const auto& info) { return "Text" + CaseName(info.param.Text); });

} // namespace
