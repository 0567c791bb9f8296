// The number forms an INI value may take: decimal with an optional sign, or hexadecimal after
// "$", "0x" or "0X".
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

/// The 32-bit integer that text spells, or nothing when it is not a number.
/// Decimal must lie in the signed 32-bit range; hexadecimal may use all 32 bits and is taken as
/// a bit pattern ("$FFFFFFFF" is -1). Anything larger, empty digits, blanks or a sign before a
/// hexadecimal prefix are not numbers.
std::optional<std::int32_t> ParseIniInteger(std::string_view text);
