// Why a module of the program's own cannot be used, as facts the window words.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct TModuleProblem {
    enum class TKind : std::uint8_t {
        None,          ///< all went well
        Missing,       ///< the file is missing or cannot be loaded
        OtherVersion,  ///< the module belongs to another version of the program
        LacksFunction, ///< the module lacks Function
    };
    TKind Kind = TKind::None;
    /// The module's file, as the program names it.
    std::string File;
    /// Missing under a bare name: the folders it belongs in, in the order they are searched.
    std::vector<std::string> Folders;
    std::string Function;
    bool operator==(const TModuleProblem&) const = default;
};
