// Small pieces both tools share: strict number parsing and where the Expert table lives.
#pragma once

#include "strategy/ExpertTable.h"

#include <charconv>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

/// The whole text as a number, or nothing.
template <typename T> std::optional<T> ParseNumber(const std::string& text) {
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) {
        return std::nullopt;
    }
    return value;
}

/// The installed table beside the card library (../lib/jorvalen from the tool), else the one in
/// the source tree the tool was built from.
inline std::string DefaultExpertTablePath() {
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) {
        const std::filesystem::path installed =
            self.parent_path().parent_path() / "lib" / "jorvalen" / ExpertTableFileName;
        if (std::filesystem::exists(installed, error)) {
            return installed.string();
        }
    }
    return JORVALEN_SOURCE_TABLE;
}
