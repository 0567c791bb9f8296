// The computer's players for the seats of a game: one strategy a computer seat, made afresh for
// each game, and the Expert's table, loaded the first time an Expert seat plays.
#pragma once

#include "engine/TurnFlow.h"
#include "strategy/Strategy.h"

#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

class TComputerPlayers {
public:
    /// `expertTablePath`: the absolute path of the Expert's table.
    explicit TComputerPlayers(std::string expertTablePath);

    /// Makes the players of a new game's computer seats. Returns, once in the program's run, why
    /// the Expert's table cannot be used when an Expert seat must play as Good; none otherwise.
    std::optional<TExpertTableFault> SeatPlayers(const TSeats& seats);
    /// The move of the computer seat to play: true to bank, false to throw.
    bool WantsBank(const TTurnFlow& flow);
    /// The Expert's table, read on first use; null when it cannot be used.
    const TExpertTable* ExpertTable();

private:
    TExpertTableSource tables_;
    bool tableLogged_ = false;
    OneBased<std::unique_ptr<IStrategy>, MaxPlayers> players_;
    std::mt19937_64 seeds_{std::random_device{}()};
};

/// Where the program finds the Expert's table: the first of the given folders that holds it
/// (the program's own folders, each an absolute path), never the current folder.
std::string ExpertTablePath(const std::vector<std::string>& folders);
