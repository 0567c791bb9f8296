// Banks that overtake other players, for the tests of the flow and of the window that shows it:
// the totals before, the deal that Player 1 throws and banks, who is outscored in seat order,
// and the totals after.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

struct OvertakeCase {
    std::vector<std::int32_t> totals;
    std::vector<int> cards;
    std::vector<std::string> outscored;
    std::vector<std::int32_t> after;
    const char* name;
};

inline void PrintTo(const OvertakeCase& c, std::ostream* out) {
    *out << c.name;
}

inline std::vector<OvertakeCase> OvertakeCases() {
    return {
        {{100, 120, 130}, {5, 5, 5, 2, 3}, {"Bob", "Cy"}, {150, 70, 80}, "TwoPassed"},
        {{30, 55}, {3, 3, 3, 2, 4}, {"Bob"}, {60, 5}, "FromTheStartingGate"},
        {{20, 30}, {4, 4, 4, 2, 3}, {}, {60, 30}, "OtherBelowFifty"},
        {{100, 150}, {5, 5, 5, 2, 3}, {}, {150, 150}, "DrawingLevel"},
    };
}
