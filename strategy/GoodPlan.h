// The Good computer player's plan: at each pot and number of free cards, bank or throw so as to
// maximise the points expected to bank this turn, under the gates and the exact odds of every
// throw. Points past the win count for nothing, so a winning bank is always taken.
#pragma once

#include "engine/Rules.h"

#include <cstdint>
#include <vector>

class TTurnSolver;

/// True when banking `pot` from `total` with `free` cards left to deal is Good's choice under
/// `rules`. Only asked after a scoring throw; false whenever the gates refuse the pot.
bool GoodBanks(const TRules& rules, std::int32_t total, std::int32_t pot, int free);

/// The points Good expects to bank in a turn that starts at `total` (0 for a lost turn).
double GoodExpectedPoints(const TRules& rules, std::int32_t total);

/// Solves Good's turn from `total` (a multiple of PointStep below the win) into `solver`: the
/// value of a pot is the points it banks, and a pot that reaches the win is worth the points
/// the win needs. `bank` is the solver's table of bank values, kept by the caller.
void SolveGoodTurn(TTurnSolver& solver, const TRules& rules, std::int32_t total,
                   std::vector<double>& bank);
