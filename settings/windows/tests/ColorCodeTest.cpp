/*
 * Checks the conversion between QColor and the settings' colour number both ways, from one table
 * of pairs. Red is the lowest byte, then green, then blue: QColor(0, 128, 128) is 128 * 256 + 128
 * * 65536 = 8421376. The codes also name the cases, so each may appear once.
 */
#include "settings/windows/ColorCode.h"

#include <gtest/gtest.h>

struct ColorCase {
    QColor color;
    std::uint32_t code;
};

class ColorCodeTest : public ::testing::TestWithParam<ColorCase> {};

TEST_P(ColorCodeTest, RedSitsInTheLowestByte) {
    EXPECT_EQ(ColorToCode(GetParam().color), GetParam().code);
    EXPECT_EQ(CodeToColor(GetParam().code), GetParam().color);
}

INSTANTIATE_TEST_SUITE_P(
    StandardColours, ColorCodeTest,
    ::testing::Values(ColorCase{QColor(255, 0, 0), 255}, ColorCase{QColor(255, 255, 0), 65535},
                      ColorCase{QColor(0, 0, 255), 16711680}, ColorCase{QColor(128, 0, 0), 128},
                      ColorCase{QColor(128, 128, 128), 8421504},
                      ColorCase{QColor(0, 128, 128), 8421376}, ColorCase{QColor(0, 0, 0), 0}),
    [](const auto& info) { return "Code" + std::to_string(info.param.code); });

TEST(ColorCode, IgnoresTheHighestByteAndAlpha) {
    EXPECT_EQ(CodeToColor(0xFF0000FFu), QColor(255, 0, 0));
    // Alpha 4 is left out: 1 + 2 * 256 + 3 * 65536 = 0x030201.
    EXPECT_EQ(ColorToCode(QColor(1, 2, 3, 4)), 0x030201u);
}
