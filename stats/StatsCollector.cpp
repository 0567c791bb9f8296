#include "stats/StatsCollector.h"

#include "engine/TurnFlow.h"

#include <algorithm>

void TStatsCollector::Restore(const TGameStats& stats) {
    stats_ = stats;
    taken_ = {};
    for (const TLedgerChange& change : stats_.Changes) {
        if (IsPlayerNumber(change.Player)) {
            ++taken_[change.Player];
        }
    }
}

void TStatsCollector::OnFlowEvent(const TFlowEvent& event, const TTurnFlow& flow) {
    const TGameState& game = flow.Game();
    // The statistics always speak of the game in play, under its rules.
    stats_.Rules = game.Rules;
    if (event.Kind == TFlowEventKind::GameStarted) {
        Begin(game);
        return;
    }
    if (event.Kind == TFlowEventKind::GameRestored) {
        TakeUpLedgers(game);
        return;
    }
    TakeNewEntries(game);
    switch (event.Kind) {
    case TFlowEventKind::HandThrown:
        if (IsPlayerNumber(game.CurPlayer)) {
            ++stats_.Players[game.CurPlayer].Throws;
        }
        break;
    case TFlowEventKind::Message:
        if (event.Message == TMessage::ZeroThrow && IsPlayerNumber(event.Player)) {
            TPlayerStats& player = stats_.Players[event.Player];
            ++player.ZeroThrows;
            // The total is still the one the throw was made at; the rule says whether it counted.
            if (AfterZeroThrow(game.Rules, CurrentTotal(game, event.Player), 0).Minuses != 0) {
                ++player.Minuses;
            }
        }
        break;
    case TFlowEventKind::TurnPassed:
        if (game.NumPlayers > 0 && IsPlayerNumber(event.Player)) {
            // The turn passes seat by seat, so the turn that ended was the seat's before.
            const int before = (event.Player + game.NumPlayers - 2) % game.NumPlayers + 1;
            ++stats_.Players[before].Turns;
        }
        break;
    case TFlowEventKind::GameWon:
        if (IsPlayerNumber(event.Player)) {
            ++stats_.Players[event.Player].Turns;
            stats_.Winner = event.Player;
        }
        break;
    default:
        break;
    }
}

void TStatsCollector::Begin(const TGameState& game) {
    stats_ = TGameStats{};
    taken_ = {};
    stats_.NumPlayers = game.NumPlayers;
    for (int p = 1; p <= game.NumPlayers; ++p) {
        stats_.Players[p].Name = game.PlayerNames[p];
    }
}

void TStatsCollector::TakeUpLedgers(const TGameState& game) {
    Begin(game);
    bool fell = false;
    for (int p = 1; p <= stats_.NumPlayers; ++p) {
        for (std::int32_t entry = 1; entry <= game.ScoreCount[p]; ++entry) {
            const std::int32_t before = entry > 1 ? game.Scores[p].At(entry - 1) : 0;
            fell = fell || game.Scores[p].At(entry) <= before;
        }
    }
    for (const int p : LedgerOrder(game, fell)) {
        const int entry = ++taken_[p];
        const std::int32_t now = game.Scores[p].At(entry);
        const std::int32_t before = entry > 1 ? game.Scores[p].At(entry - 1) : 0;
        const std::int32_t total = std::max<std::int32_t>(now, 0);
        if (now > before) {
            Record(p, now - before, total, p);
        } else {
            stats_.Changes.push_back(TLedgerChange{p, TChangeKind::Loss, total});
        }
    }
    CountTurnsOfLedgers(game);
}

std::vector<int> TStatsCollector::LedgerOrder(const TGameState& game, bool fell) const {
    std::vector<int> order;
    if (fell) {
        // A loss of unknown cause tells that the order is not the game's: entry by entry in seat
        // order, as the turns went round.
        std::int32_t longest = 0;
        for (int p = 1; p <= stats_.NumPlayers; ++p) {
            longest = std::max(longest, game.ScoreCount[p]);
        }
        for (std::int32_t entry = 1; entry <= longest; ++entry) {
            for (int p = 1; p <= stats_.NumPlayers; ++p) {
                if (entry <= game.ScoreCount[p]) {
                    order.push_back(p);
                }
            }
        }
        return order;
    }
    // Banks alone: the player who ends highest banks first, so that no bank passes a player
    // standing still, and the order can be the game's (no overtake left unpaid).
    std::vector<int> seats;
    for (int p = 1; p <= stats_.NumPlayers; ++p) {
        seats.push_back(p);
    }
    std::stable_sort(seats.begin(), seats.end(), [&game](int a, int b) {
        return CurrentTotal(game, a) > CurrentTotal(game, b);
    });
    for (const int p : seats) {
        order.insert(order.end(), static_cast<std::size_t>(std::max(0, game.ScoreCount[p])), p);
    }
    return order;
}

void TStatsCollector::CountTurnsOfLedgers(const TGameState& game) {
    // Each bank ended a turn of its own, and the turns went round the seats from seat 1: the
    // seats before the one to move have had one turn more than the rest. Every other finished
    // turn ended in a zero throw, and every turn had a throw.
    const int current = game.CurPlayer;
    std::int32_t rounds = 0;
    for (int p = 1; p <= stats_.NumPlayers; ++p) {
        rounds = std::max(rounds, stats_.Players[p].Banks - (p < current ? 1 : 0));
    }
    for (int p = 1; p <= stats_.NumPlayers; ++p) {
        TPlayerStats& player = stats_.Players[p];
        player.Turns = rounds + (p < current ? 1 : 0);
        player.ZeroThrows = player.Turns - player.Banks;
        player.Throws = player.Turns;
    }
}

void TStatsCollector::TakeNewEntries(const TGameState& game) {
    for (int p = 1; p <= stats_.NumPlayers; ++p) {
        while (taken_[p] < game.ScoreCount[p]) {
            const int entry = ++taken_[p];
            const std::int32_t now = game.Scores[p].At(entry);
            const std::int32_t before = entry > 1 ? game.Scores[p].At(entry - 1) : 0;
            Record(p, now - before, std::max<std::int32_t>(now, 0), game.CurPlayer);
        }
    }
}

void TStatsCollector::Record(std::int32_t player, std::int32_t change, std::int32_t total,
                             std::int32_t mover) {
    TPlayerStats& stats = stats_.Players[player];
    TChangeKind kind = TChangeKind::Bank;
    if (change > 0) {
        ++stats.Banks;
        stats.PointsBanked += change;
        stats.BestTurn = std::max(stats.BestTurn, change);
    } else if (player == mover) {
        // A loss of the player to move comes from a third minus; of anyone else, from the bank
        // that overtook them.
        kind = TChangeKind::ThreeMinuses;
        ++stats.ThreeMinusLosses;
    } else {
        kind = TChangeKind::Overtaken;
        ++stats.OvertakenLosses;
    }
    stats_.Changes.push_back(TLedgerChange{player, kind, total});
}
