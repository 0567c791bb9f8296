// Small pieces both tools share: strict number parsing, the version line, option names and where
// the Expert table lives.
#pragma once

#include "strategy/ExpertTable.h"

#include <charconv>
#include <cstdint>
#include <filesystem>
#include <initializer_list>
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

/// What --version prints: the tool's name and the project's version.
inline std::string VersionLine(const char* tool) {
    return std::string(tool) + " " + JORVALEN_VERSION + "\n";
}

/// Why `arg` is refused when it is none of the options that take a value (`valued`); empty when
/// it is one of them.
inline std::string UnknownArgument(const std::string& arg,
                                   std::initializer_list<const char*> valued) {
    for (const char* name : valued) {
        if (arg == name) {
            return {};
        }
    }
    return (arg.starts_with('-') ? "unknown option " : "unexpected argument ") + arg;
}

/// The table beside the tool (the build tree), else the installed one in
/// ../share/games/jorvalen from the tool's folder (bin/ or games/). Never the current folder:
/// without a known location of the tool the answer is empty, and reading it fails.
inline std::string DefaultExpertTablePath() {
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::path self = fs::read_symlink("/proc/self/exe", error);
    if (error || !self.is_absolute()) {
        return {};
    }
    const fs::path beside = self.parent_path() / ExpertTableFileName;
    const fs::path installed =
        self.parent_path().parent_path() / JORVALEN_DATADIR / ExpertTableFileName;
    return (fs::exists(beside, error) ? beside : installed).string();
}
