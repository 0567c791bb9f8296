/*
 * Turns the text of a value into a 32-bit integer without throwing: the prefix picks the base, one
 * digit loop builds an unsigned magnitude, and sign and range are applied last.
 */
#include "platform/ini/IniInteger.h"

namespace {

constexpr std::uint64_t Max32Bits = 0xFFFFFFFFu;

std::optional<int> DigitValue(char c, int base) {
    int value = -1;
    if (c >= '0' && c <= '9')
        value = c - '0';
    else if (c >= 'a' && c <= 'f')
        value = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F')
        value = c - 'A' + 10;
    // A letter in a decimal number fails here: "a" is 10, not below base 10.
    if (value < 0 || value >= base)
        return std::nullopt;
    return value;
}

// Unsigned value of a run of digits; stops early once it passes 32 bits so long runs stay cheap.
std::optional<std::uint64_t> ParseDigits(std::string_view digits, int base) {
    if (digits.empty())
        return std::nullopt;
    std::uint64_t value = 0;
    for (char c : digits) {
        const auto digit = DigitValue(c, base);
        if (!digit)
            return std::nullopt;
        // Cannot overflow: value is at most 0xFFFFFFFF here, so even in base 16 the result stays
        // below 2^36.
        value = value * static_cast<std::uint64_t>(base) + static_cast<std::uint64_t>(*digit);
        if (value > Max32Bits)
            return std::nullopt;
    }
    return value;
}

} // namespace

std::optional<std::int32_t> ParseIniInteger(std::string_view text) {
    if (text.starts_with('$') || text.starts_with("0x") || text.starts_with("0X")) {
        const auto value = ParseDigits(text.substr(text.starts_with('$') ? 1 : 2), 16);
        if (!value)
            return std::nullopt;
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(*value));
    }
    const bool negative = text.starts_with('-');
    // Only one sign is taken off; in "+-5" the "-" left over is no digit, so nothing is returned.
    if (negative || text.starts_with('+'))
        text.remove_prefix(1);
    const auto magnitude = ParseDigits(text, 10);
    if (!magnitude)
        return std::nullopt;
    // Negated in 64 bits because 2147483648 is valid only after a "-".
    const std::int64_t value =
        negative ? -static_cast<std::int64_t>(*magnitude) : static_cast<std::int64_t>(*magnitude);
    if (value < INT32_MIN || value > INT32_MAX)
        return std::nullopt;
    return static_cast<std::int32_t>(value);
}
