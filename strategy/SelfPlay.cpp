/*
 * Plays whole games between strategies with cards drawn from a seeded generator, so a seed always
 * gives the same sequence of cards. TCardRandom is xoshiro256** with its state filled by
 * SplitMix64, and PlaySelfGame feeds it to a TTurnFlow, asking the current seat's strategy for
 * each decision until someone wins or the throw limit is reached.
 */
#include "strategy/SelfPlay.h"

#include "engine/TurnFlow.h"

namespace {

std::uint64_t SplitMix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

// k must lie in 1 to 63, since a shift by 64 is undefined.
std::uint64_t Rotl(std::uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}

} // namespace

TCardRandom::TCardRandom(std::uint64_t seed) {
    for (std::uint64_t& s : s_) {
        // SplitMix advances seed on each call, so the words differ and the state cannot be all
        // zero, from which xoshiro would never leave.
        s = SplitMix(seed);
    }
}

std::uint64_t TCardRandom::Next() {
    const std::uint64_t result = Rotl(s_[1] * 5, 7) * 9;
    const std::uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = Rotl(s_[3], 45);
    return result;
}

// The limit works out as 2^64 - 4, a multiple of 6, so each result from 0 to 5 is equally likely
// and only four values of x are drawn again.
int TCardRandom::Card() {
    // Rejects the few top values that would favour some cards.
    constexpr std::uint64_t limit = ~std::uint64_t{0} - ~std::uint64_t{0} % 6;
    std::uint64_t x = Next();
    while (x >= limit) {
        x = Next();
    }
    return static_cast<int>(x % 6);
}

std::uint64_t MixSeed(std::uint64_t seed, std::uint64_t number) {
    std::uint64_t x = seed ^ SplitMix(number);
    return SplitMix(x);
}

TGameResult PlaySelfGame(const std::vector<IStrategy*>& seats, std::uint64_t seed,
                         std::int64_t maxThrows) {
    return PlaySelfGame(seats, seed, TRules::Designed(), maxThrows);
}

TGameResult PlaySelfGame(const std::vector<IStrategy*>& seats, std::uint64_t seed,
                         const TRules& rules, std::int64_t maxThrows) {
    TGameResult result;
    TCardRandom random(seed);
    TTurnFlow flow;
    flow.SetRecording(false);
    flow.SetDrawSource([&random] { return random.Card(); });
    if (!flow.Start(static_cast<std::uint8_t>(seats.size()), TPlayerNames{}, TSeats{}, rules)) {
        return result; // rules CheckRules refuses: no game
    }
    result.Turns = 1;
    // The limit is tested before each decision, so a pot left by the last allowed throw is not
    // banked and no winner is set.
    while (result.Throws < maxThrows) {
        // Read before the bank, so that Winner names the player who made it.
        const std::int32_t player = flow.CurrentPlayer();
        const TDecision decision = seats[static_cast<std::size_t>(player - 1)]->Decide(flow);
        if (decision == TDecision::Bank) {
            flow.Bank();
            if (flow.Phase() == TPhase::GameWon) {
                result.Winner = player;
                return result;
            }
        }
        // A refused bank changes nothing, so the turn goes on with a throw.
        if (flow.Phase() == TPhase::PotPending || decision == TDecision::Throw) {
            flow.Throw();
            ++result.Throws;
        }
        if (flow.Phase() == TPhase::TurnBegins) {
            ++result.Turns;
        }
    }
    return result;
}
