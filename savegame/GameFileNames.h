// The names a game file gives the phases and the players of a seat, for its reader and writer.
#pragma once

#include "engine/FlowEvents.h"
#include "engine/Strengths.h"

#include <array>
#include <cstddef>
#include <utility>

namespace GameFileNames {

inline constexpr std::array<std::pair<TPhase, const char*>, 2> PhaseNames = {{
    {TPhase::TurnBegins, "turn begins"},
    {TPhase::PotPending, "pot pending"},
}};

// The "playedBy" of each row of the strengths' table, in the table's order.
inline constexpr std::array<std::pair<TPlayedBy, const char*>, Strengths.size()> PlayedByNames =
    [] {
        std::array<std::pair<TPlayedBy, const char*>, Strengths.size()> names{};
        for (std::size_t k = 0; k < Strengths.size(); ++k) {
            names[k] = {Strengths[k].PlayedBy, Strengths[k].FileName};
        }
        return names;
    }();

template <typename T, std::size_t N>
const char* NameOf(const std::array<std::pair<T, const char*>, N>& names, T value) {
    for (const auto& [known, name] : names) {
        if (known == value) {
            return name;
        }
    }
    return "";
}

} // namespace GameFileNames
