#include "IniInteger.h"

#include <gtest/gtest.h>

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
        TNumberCase{"\xd9\xa3", std::nullopt}));

} // namespace
