#include "fuzz/ReferenceTurn.h"

#include <set>
#include <stdexcept>
#include <tuple>
#include <vector>

namespace {

// A set of n cards is worth the value's base times (n - 2); an Ace outside a set 10, a Five 5.
constexpr int SetBase[7] = {0, 100, 20, 30, 40, 50, 60};

// What a throw of `dealt` scores, and which of its cards score.
int Score(const TRefCounts& dealt, TRefCounts& scoring) {
    scoring = {};
    int points = 0;
    for (int value = 1; value <= 6; ++value) {
        const int n = dealt[static_cast<std::size_t>(value)];
        if (n >= 3) {
            points += SetBase[value] * (n - 2);
            scoring[static_cast<std::size_t>(value)] = n;
        } else if (value == 1 || value == 5) {
            points += n * (value == 1 ? 10 : 5);
            scoring[static_cast<std::size_t>(value)] = n;
        }
    }
    return points;
}

void Deals(int left, int from, TRefCounts& dealt, std::vector<TRefCounts>& out) {
    if (left == 0) {
        out.push_back(dealt);
        return;
    }
    for (int value = from; value <= 6; ++value) {
        ++dealt[static_cast<std::size_t>(value)];
        Deals(left - 1, value, dealt, out);
        --dealt[static_cast<std::size_t>(value)];
    }
}

int Count(const TRefCounts& cards) {
    int n = 0;
    for (int value = 1; value <= 6; ++value) {
        n += cards[static_cast<std::size_t>(value)];
    }
    return n;
}

using TEnd = std::tuple<TRefCounts, TRefCounts, int>; // held, free, points of the round

// Every way one round can stand after a scoring throw: the round's first throw deals five cards,
// each later one the cards not yet held; a throw that scores nothing ends the turn.
struct TRounds {
    std::set<TEnd> Pending;
    std::set<int> Whole; // the points of rounds in which all five cards came to be held

    TRounds() {
        std::vector<std::pair<TRefCounts, int>> open{{TRefCounts{}, 0}};
        std::set<std::pair<TRefCounts, int>> seen;
        while (!open.empty()) {
            const auto [held, points] = open.back();
            open.pop_back();
            std::vector<TRefCounts> deals;
            TRefCounts dealt{};
            Deals(5 - Count(held), 1, dealt, deals);
            for (const TRefCounts& deal : deals) {
                TRefCounts scoring;
                const int scored = Score(deal, scoring);
                if (scored == 0) {
                    continue;
                }
                TRefCounts nowHeld = held;
                TRefCounts nowFree{};
                for (std::size_t v = 1; v <= 6; ++v) {
                    nowHeld[v] += scoring[v];
                    nowFree[v] = deal[v] - scoring[v];
                }
                Pending.insert({nowHeld, nowFree, points + scored});
                if (Count(nowHeld) == 5) {
                    Whole.insert(points + scored);
                } else if (seen.insert({nowHeld, points + scored}).second) {
                    open.push_back({nowHeld, points + scored});
                }
            }
        }
    }
};

const TRounds& Rounds() {
    static const TRounds rounds;
    return rounds;
}

// Sums of whole rounds (none too) up to `Reach`; past it every multiple of 5 from the least
// whole round up is one, which the search confirms on its way.
constexpr int Reach = 3000;

const std::vector<bool>& EarlierRounds() {
    static const std::vector<bool> sums = [] {
        std::vector<bool> can(Reach + 1, false);
        can[0] = true;
        for (int x = 1; x <= Reach; ++x) {
            for (const int whole : Rounds().Whole) {
                can[static_cast<std::size_t>(x)] =
                    can[static_cast<std::size_t>(x)] ||
                    (whole <= x && can[static_cast<std::size_t>(x - whole)]);
            }
        }
        const int least = *Rounds().Whole.begin();
        for (int x = least; x <= Reach; x += 5) {
            if (!can[static_cast<std::size_t>(x)]) {
                throw std::logic_error("the rounds do not make every multiple of 5");
            }
        }
        return can;
    }();
    return sums;
}

bool EarlierRoundsMake(std::int64_t points) {
    if (points < 0) {
        return false;
    }
    if (points <= Reach) {
        return EarlierRounds()[static_cast<std::size_t>(points)];
    }
    return points % 5 == 0;
}

} // namespace

bool ReferencePotWithFreeCards(std::int64_t pot, int free) {
    // The points a round can stand at with each number of held cards, gathered once.
    static const std::array<std::set<int>, 6> points = [] {
        std::array<std::set<int>, 6> byHeld;
        for (const TEnd& end : Rounds().Pending) {
            byHeld[static_cast<std::size_t>(Count(std::get<0>(end)))].insert(std::get<2>(end));
        }
        return byHeld;
    }();
    const int held = free == 5 ? 5 : 5 - free;
    for (const int round : points[static_cast<std::size_t>(held)]) {
        if (EarlierRoundsMake(pot - round)) {
            return true;
        }
    }
    return false;
}

bool ReferencePendingReachable(const TRefCounts& held, const TRefCounts& free, std::int64_t pot) {
    const auto from = Rounds().Pending.lower_bound({held, free, 0});
    for (auto it = from; it != Rounds().Pending.end(); ++it) {
        if (std::get<0>(*it) != held || std::get<1>(*it) != free) {
            break;
        }
        if (EarlierRoundsMake(pot - std::get<2>(*it))) {
            return true;
        }
    }
    return false;
}
