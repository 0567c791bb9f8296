// Games played move by move through a flow with its own scripted cards, for the tests of the
// statistics and the records.
#pragma once

#include "engine/TurnFlow.h"
#include "stats/StatsCollector.h"

#include <deque>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

/// One move: the cards a throw deals (one per free card, in slot order), or a bank when empty.
struct TMove {
    std::vector<int> Cards;
};
inline const TMove Bank{};

/// A flow whose throws deal the cards the moves list, heard by a collector.
class TScriptedGame {
public:
    explicit TScriptedGame(const std::vector<std::string>& names) {
        flow.AddObserver(collector);
        TPlayerNames packed;
        for (std::size_t k = 0; k < names.size(); ++k) {
            packed[static_cast<int>(k) + 1] = names[k];
        }
        flow.Start(static_cast<std::uint8_t>(names.size()), packed);
    }
    TScriptedGame(const TScriptedGame&) = delete;
    TScriptedGame& operator=(const TScriptedGame&) = delete;
    ~TScriptedGame() { flow.RemoveObserver(collector); }

    /// Plays the moves; each must be taken by the flow.
    void Play(const std::vector<TMove>& moves) { PlayOn(flow, moves); }

    /// Plays the moves on any flow, dealing from a script of its own.
    static void PlayOn(TTurnFlow& on, const std::vector<TMove>& moves) {
        auto cards = std::make_shared<std::deque<int>>();
        on.SetDrawSource([cards] {
            if (cards->empty()) {
                throw std::logic_error("the move dealt more cards than it lists");
            }
            const int value = cards->front();
            cards->pop_front();
            return value - 1;
        });
        for (const TMove& move : moves) {
            if (move.Cards.empty()) {
                if (!on.Bank()) {
                    throw std::logic_error("a bank the flow did not take");
                }
                continue;
            }
            cards->assign(move.Cards.begin(), move.Cards.end());
            if (!on.Throw() || !cards->empty()) {
                throw std::logic_error("a throw the flow did not take as listed");
            }
        }
    }

    TTurnFlow flow;
    TStatsCollector collector;
};

/// Five Aces: 300 points, and all five cards score.
inline const TMove FiveAces{{1, 1, 1, 1, 1}};
/// Nothing scores among five cards.
inline const TMove NothingOfFive{{2, 3, 4, 6, 2}};
