// A second reader of INI text for the fuzzer to compare against, written the plainest way
// rather than the fastest: it looks a key up by walking the text line by line, and shares no
// code with the program's reader.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// Every section name and key of a setting line, in file order, duplicates included.
std::vector<std::pair<std::string, std::string>> ReferenceKeys(std::string_view text);

/// The value the last such key has in the last section of that name, letter case aside.
std::optional<std::string> ReferenceLookup(std::string_view text, std::string_view section,
                                           std::string_view key);

/// The number a value spells: decimal with an optional sign in the signed 32-bit range, or
/// hexadecimal after "$", "0x" or "0X" taken as a 32-bit pattern.
std::optional<std::int32_t> ReferenceInteger(std::string_view value);
