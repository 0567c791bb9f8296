// Whole games between computer players, played through the turn flow with nobody listening and
// the cards dealt from a seeded generator of the game's own.
#pragma once

#include "strategy/Strategy.h"

#include <cstdint>
#include <vector>

/// A small fast generator (xoshiro256**) seeded through splitmix64.
class TCardRandom {
public:
    explicit TCardRandom(std::uint64_t seed);
    std::uint64_t Next();
    /// A whole number from 0 to 5, each equally likely.
    int Card();

private:
    std::uint64_t s_[4];
};

/// One 64-bit seed from a seed and a number, so that game i of a run has its own deal.
std::uint64_t MixSeed(std::uint64_t seed, std::uint64_t number);

struct TGameResult {
    /// The winning seat (1-based), or 0 when the game was abandoned after `maxThrows`.
    int Winner = 0;
    std::int64_t Turns = 0;
    std::int64_t Throws = 0;
};

/// Plays a game between the strategies under `rules` (the designed game when left out), seat 1
/// first, dealing from `seed`.
TGameResult PlaySelfGame(const std::vector<IStrategy*>& seats, std::uint64_t seed,
                         std::int64_t maxThrows = 100'000'000);
TGameResult PlaySelfGame(const std::vector<IStrategy*>& seats, std::uint64_t seed,
                         const TRules& rules, std::int64_t maxThrows = 100'000'000);
