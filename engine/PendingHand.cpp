#include "engine/PendingHand.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

namespace {

using TValueCounts = std::array<int, 7>; // indexed by card value 1 to 6

// A round ends when all five cards are held and the next throw deals them all again; the least a
// whole round adds is five Fives scored one at a time, and every multiple of 5 from there up is
// the sum of some rounds (one round of single Aces and Fives gives 25 to 50).
constexpr std::int32_t LeastRound = HandSize * 5;

TSnapshotFault HandFaultAt(TSnapshotFaultCode code, TSnapshotPart part, int card,
                           std::vector<std::int64_t> numbers) {
    return TSnapshotFault{code, part, 0, card, std::move(numbers), std::string()};
}

// Every number of points that `count` held cards of `value` can have scored: a set of three or
// more in one throw, and Aces and Fives also one at a time beside it or instead of it.
std::vector<std::int32_t> WaysToScore(int value, int count) {
    if (count == 0) {
        return {0};
    }
    const std::int32_t single = SinglePoints(value);
    std::vector<std::int32_t> ways;
    if (single != 0) {
        ways.push_back(count * single);
    }
    for (int inSet = 3; inSet <= count; ++inSet) {
        if (inSet == count || single != 0) {
            ways.push_back(SetPoints(value, inSet) + (count - inSet) * single);
        }
    }
    return ways;
}

// Every number of points the held cards together can have scored.
std::vector<std::int32_t> WaysToScore(const TValueCounts& held) {
    std::vector<std::int32_t> sums{0};
    for (int value = 1; value <= 6; ++value) {
        std::vector<std::int32_t> next;
        for (const std::int32_t sum : sums) {
            for (const std::int32_t way :
                 WaysToScore(value, held[static_cast<std::size_t>(value)])) {
                next.push_back(sum + way);
            }
        }
        sums = std::move(next);
    }
    std::sort(sums.begin(), sums.end());
    sums.erase(std::unique(sums.begin(), sums.end()), sums.end());
    return sums;
}

std::optional<TSnapshotFault> CardFault(const TGameSnapshot& game, const TValueCounts& held) {
    const bool singleHeld = held[1] + held[5] > 0;
    TValueCounts free{};
    for (int k = 1; k <= HandSize; ++k) {
        const int value = game.Hand[k].Value;
        const std::size_t v = static_cast<std::size_t>(value);
        if (game.Hand[k].Held != 0) {
            if (SinglePoints(value) == 0 && held[v] < 3) {
                return HandFaultAt(TSnapshotFaultCode::HeldNotScoring, TSnapshotPart::CardHeld, k,
                                   {value});
            }
            continue;
        }
        if (SinglePoints(value) != 0) {
            return HandFaultAt(TSnapshotFaultCode::FreeScoring, TSnapshotPart::CardHeld, k,
                               {value});
        }
        if (++free[v] == 3) {
            return HandFaultAt(TSnapshotFaultCode::ThirdFree, TSnapshotPart::CardHeld, k, {value});
        }
        // The set's own throw would have taken this card into the set, so a later throw (one
        // that scored an Ace or a Five) must have dealt it.
        if (held[v] >= 3 && !singleHeld) {
            return HandFaultAt(TSnapshotFaultCode::FreeBesideSet, TSnapshotPart::CardHeld, k,
                               {value});
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<TSnapshotFault> PendingHandFault(const TGameSnapshot& game) {
    TValueCounts held{};
    for (int k = 1; k <= HandSize; ++k) {
        if (game.Hand[k].Held != 0) {
            ++held[static_cast<std::size_t>(game.Hand[k].Value)];
        }
    }
    if (auto fault = CardFault(game, held)) {
        return fault;
    }
    const std::vector<std::int32_t> ways = WaysToScore(held); // in order, the least first
    for (const std::int32_t way : ways) {
        if (way == game.Pot || (game.Pot >= way && game.Pot - way >= LeastRound)) {
            return std::nullopt;
        }
    }
    const std::int32_t least = ways.front();
    if (game.Pot < least) {
        return HandFaultAt(TSnapshotFaultCode::PotBelowHeld, TSnapshotPart::Pot, 0,
                           {game.Pot, least});
    }
    std::vector<std::int64_t> numbers{game.Pot, LeastRound};
    numbers.insert(numbers.end(), ways.begin(), ways.end());
    return HandFaultAt(TSnapshotFaultCode::PotNotFromHeld, TSnapshotPart::Pot, 0,
                       std::move(numbers));
}
