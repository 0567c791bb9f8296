/*
 * Works out the throw odds by counting. For each number of free cards it runs through all deals,
 * lets the engine score them, tallies the scoring ones in a map and divides by the number of
 * deals. ThrowOdds keeps one such result for the whole program.
 */
#include "strategy/ThrowOdds.h"

#include "engine/GameSyst.h"

#include <algorithm>
#include <map>
#include <utility>

TThrowOdds ComputeThrowOdds() {
    TThrowOdds odds;
    for (int free = 1; free <= HandSize; ++free) {
        std::map<std::pair<std::int32_t, int>, std::int64_t> counts;
        std::int64_t deals = 1;
        for (int k = 0; k < free; ++k) {
            deals *= 6;
        }
        std::int64_t zero = 0;
        for (std::int64_t code = 0; code < deals; ++code) {
            // The held cards show a value no free card can pair with in a set; held cards never
            // score again, whatever they show.
            TCardHand hand;
            // The base-6 digits of code are the cards: with two free, code 8 gives 3 and then 2,
            // so each deal comes up once.
            std::int64_t rest = code;
            for (int k = 1; k <= HandSize; ++k) {
                if (k <= free) {
                    hand[k] = TCardSlot{static_cast<std::uint8_t>(rest % 6 + 1), 0};
                    rest /= 6;
                } else {
                    hand[k] = TCardSlot{2, 1};
                }
            }
            const std::int32_t points = ScoreThrow(hand);
            if (points == 0) {
                ++zero;
                continue;
            }
            // Must follow ScoreThrow: the free cards went in with Held at 0, so those no longer 0
            // are the ones it used.
            int stillFree = 0;
            for (int k = 1; k <= free; ++k) {
                stillFree += hand[k].Held == 0 ? 1 : 0;
            }
            if (points % PointStep != 0) {
                odds.InSteps = false;
            }
            ++counts[{points / PointStep, stillFree == 0 ? HandSize : stillFree}];
        }
        odds.Zero[static_cast<std::size_t>(free)] =
            static_cast<double>(zero) / static_cast<double>(deals);
        auto& list = odds.Scoring[static_cast<std::size_t>(free)];
        for (const auto& [key, count] : counts) {
            list.push_back(TThrowOutcome{key.first, key.second,
                                         static_cast<double>(count) / static_cast<double>(deals)});
        }
        // Equal chances stay in the map's order, by steps and then free cards, so sums over the
        // list are taken in the same order on each run.
        std::stable_sort(
            list.begin(), list.end(),
            [](const TThrowOutcome& a, const TThrowOutcome& b) { return a.Chance > b.Chance; });
    }
    return odds;
}

const TThrowOdds& ThrowOdds() {
    static const TThrowOdds odds = ComputeThrowOdds();
    return odds;
}
