// The computer's players for the seats of a game: one strategy a computer seat, made afresh for
// each game, and the Expert's table of the game's rules, taken the first time an Expert seat
// plays (and taken up during the game once a table being solved is ready).
#pragma once

#include "engine/TurnFlow.h"
#include "session/ExpertTables.h"
#include "strategy/Strategy.h"

#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

class TComputerPlayers {
public:
    /// `tables`: the session's Expert tables, which outlive the players.
    explicit TComputerPlayers(TExpertTables& tables);

    /// Makes the players of a new game's computer seats under `rules`. Returns, once in the
    /// program's run, why the shipped table cannot be used when an Expert seat of a designed
    /// game must play as Good; none otherwise.
    std::optional<TExpertTableFault> SeatPlayers(const TSeats& seats, const TRules& rules);
    /// The move of the computer seat to play: true to bank, false to throw.
    bool WantsBank(const TTurnFlow& flow);
    /// The Expert's table of `rules` when it is at hand; null when it cannot be used or is not
    /// solved yet.
    const TExpertTable* ExpertTable(const TRules& rules);
    /// True when an Expert seat plays as Good for want of its table.
    bool ExpertWithoutTable() const { return expertSeated_ && seatedTable_ == nullptr; }

private:
    TExpertTables& tables_;
    bool tableLogged_ = false;
    TSeats seats_{};
    bool expertSeated_ = false;
    const TExpertTable* seatedTable_ = nullptr;
    OneBased<std::unique_ptr<IStrategy>, MaxPlayers> players_;
    std::mt19937_64 seeds_{std::random_device{}()};
};

/// Where the program finds the Expert's table: the first of the given folders that holds it
/// (the program's own folders, each an absolute path), never the current folder.
std::string ExpertTablePath(const std::vector<std::string>& folders);
