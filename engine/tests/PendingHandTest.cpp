// The hands and pots a turn can leave pending: every deal of every throw from the start of a turn
// is played through the engine's own scoring, and the check of a kept game must take exactly the
// hands and pots found that way, no more and no fewer.
#include "engine/GameSnapshot.h"

#include "engine/testing/SampleSnapshot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

// Pots up to this are searched whole: past every single throw's points (five Aces, 300) and far
// past the 25 that one round of five held cards adds.
constexpr std::int32_t PotBound = 320;

using TCard = std::pair<int, int>; // value, held
using THand = std::array<TCard, HandSize>;
using TPending = std::pair<THand, std::int32_t>;

THand Sorted(THand hand) {
    std::sort(hand.begin(), hand.end());
    return hand;
}

// Every way to deal `count` cards, each as a sorted list of values (the order of slots does not
// change what a throw scores).
void Deals(int count, int from, std::vector<int>& dealt, std::vector<std::vector<int>>& out) {
    if (static_cast<int>(dealt.size()) == count) {
        out.push_back(dealt);
        return;
    }
    for (int value = from; value <= 6; ++value) {
        dealt.push_back(value);
        Deals(count, value, dealt, out);
        dealt.pop_back();
    }
}

// Throws once from a pending hand (or from the start of a turn when `hand` is null) with every
// deal, and adds each scoring outcome within the bound.
void ThrowFrom(const THand* hand, std::int32_t pot, std::set<TPending>& found,
               std::vector<TPending>& open) {
    std::vector<TCard> kept;
    if (hand != nullptr) {
        for (const TCard& card : *hand) {
            if (card.second != 0) {
                kept.push_back(card);
            }
        }
    }
    if (kept.size() == static_cast<std::size_t>(HandSize)) {
        kept.clear(); // all five held: the throw deals them all again
    }
    std::vector<std::vector<int>> deals;
    std::vector<int> dealt;
    Deals(HandSize - static_cast<int>(kept.size()), 1, dealt, deals);
    for (const std::vector<int>& deal : deals) {
        TCardHand cards{};
        int slot = 1;
        for (const TCard& card : kept) {
            cards[slot++] = TCardSlot{static_cast<std::uint8_t>(card.first), 1};
        }
        for (const int value : deal) {
            cards[slot++] = TCardSlot{static_cast<std::uint8_t>(value), 0};
        }
        const std::int32_t points = ScoreThrow(cards);
        if (points == 0 || pot + points > PotBound) {
            continue;
        }
        THand next{};
        for (int k = 1; k <= HandSize; ++k) {
            next[static_cast<std::size_t>(k - 1)] = {cards[k].Value, cards[k].Held};
        }
        const TPending state{Sorted(next), pot + points};
        if (found.insert(state).second) {
            open.push_back(state);
        }
    }
}

std::set<TPending> ReachablePending() {
    std::set<TPending> found;
    std::vector<TPending> open;
    ThrowFrom(nullptr, 0, found, open);
    while (!open.empty()) {
        const TPending state = open.back();
        open.pop_back();
        ThrowFrom(&state.first, state.second, found, open);
    }
    return found;
}

// Every hand of five cards up to the order of its slots.
void AllHands(std::size_t at, int from, THand& hand, std::vector<THand>& out) {
    if (at == hand.size()) {
        out.push_back(hand);
        return;
    }
    for (int code = from; code < 12; ++code) {
        hand[at] = {code / 2 + 1, code % 2};
        AllHands(at + 1, code, hand, out);
    }
}

TEST(PendingHand, TheCheckTakesExactlyWhatTurnsReach) {
    const std::set<TPending> reachable = ReachablePending();
    std::vector<THand> hands;
    THand hand{};
    AllHands(0, 0, hand, hands);
    ASSERT_EQ(hands.size(), 4368u);

    TGameSnapshot game = SampleSnapshot();
    int taken = 0;
    for (const THand& cards : hands) {
        for (int k = 1; k <= HandSize; ++k) {
            const TCard& card = cards[static_cast<std::size_t>(k - 1)];
            game.Hand[k] = TCardSnapshot{card.first, card.second};
        }
        for (std::int32_t pot = 5; pot <= PotBound; pot += 5) {
            game.Pot = pot;
            const bool reached = reachable.count({cards, pot}) != 0;
            const std::optional<TSnapshotFault> fault = CheckSnapshot(game);
            taken += fault ? 0 : 1;
            if (reached == fault.has_value()) {
                std::string shown;
                for (const TCard& card : cards) {
                    shown += std::to_string(card.first) + (card.second != 0 ? "h " : " ");
                }
                ADD_FAILURE() << "hand " << shown << "pot " << pot << ": "
                              << (reached ? "reached by a turn, but refused with fault " +
                                                std::to_string(static_cast<int>(fault->Code))
                                          : std::string("taken, but no turn reaches it"));
                return;
            }
        }
    }
    EXPECT_EQ(taken, static_cast<int>(reachable.size()));
}

TEST(PendingHand, TheOrderOfTheCardsDoesNotMatter) {
    TGameSnapshot game = SampleSnapshot(); // an Ace, a 5, a free 2, a free 3 and a 5
    const TCardSnapshot cards[] = {{2, 0}, {5, 1}, {3, 0}, {5, 1}, {1, 1}};
    for (int k = 1; k <= HandSize; ++k) {
        game.Hand[k] = cards[k - 1];
    }
    EXPECT_EQ(CheckSnapshot(game), std::nullopt);
    game.Pot = 15; // less than the 20 the Ace and the two Fives score
    EXPECT_TRUE(CheckSnapshot(game));
}

} // namespace
