// The numbers of the rules, each written once: the gate bands, the penalty, the minus limit,
// 940 and 1000. The gate test, the status texts, the bank verdict and the rules text read them
// from here.
#pragma once

#include <array>
#include <cstdint>
#include <limits>

/// Totals from this one on are clear of the Starting gate; zero throws from here count minuses
/// and both players must stand here or above for an overtake to cost points.
inline constexpr std::int32_t StartingGateEnd = 50;
/// Points lost for three minuses and for being overtaken.
inline constexpr std::int32_t PenaltyPoints = 50;
/// The minus that costs the penalty.
inline constexpr std::int32_t MinusLimit = 3;
/// The one total that a player in a gate may bank into a gate, and the highest total below the
/// win that a player in a gate may reach.
inline constexpr std::int32_t FinalGateCap = 940;
/// The total that wins.
inline constexpr std::int32_t WinningTotal = 1000;
/// Every total, pot and penalty of the game is a multiple of this many points.
inline constexpr std::int32_t PointStep = 5;

/// One gate: the totals from Low to High, both included, and the status text of the band.
struct TGateBand {
    std::int32_t Low;
    std::int32_t High;
    const char* StatusText;
};

/// The four gates in order. The Starting gate reaches down to every total below 50; the Final
/// gate includes 1000 in the gate test, though a total of 1000 has already won.
inline constexpr std::array<TGateBand, 4> GateBands = {{
    {std::numeric_limits<std::int32_t>::min(), StartingGateEnd - 1, "Starting gate (%d)"},
    {200, 299, "Second gate (%d)"},
    {600, 699, "Mid-way gate (%d)"},
    {900, WinningTotal, "Final gate (%d)"},
}};

/// The status text of every total outside the gates.
inline constexpr const char* FreeScoringText = "Free Scoring (%d)";

/// Totals and pots never go beyond this, either way, so no sum of two of them can overflow.
/// No real game comes near it: a turn adds at most a few thousand points.
inline constexpr std::int32_t PointsLimit = 1'000'000'000;
