#include "strategy/GoodPlan.h"

#include "engine/GameSyst.h"
#include "strategy/TurnSolver.h"

#include <vector>

namespace {

// Pots in steps below the win from `total` (a total that is a multiple of PointStep).
int StepsBelowWin(std::int32_t total) {
    return (TRules::Designed().WinningTotal - total + PointStep - 1) / PointStep;
}

// Good's choices for every total below the win, worked out once: one bit per free-card count.
struct TGoodTable {
    std::vector<std::vector<std::uint8_t>> Banks; // [total step][pot step], bit `free`
    std::vector<double> Expected;                 // [total step]

    TGoodTable() {
        TTurnSolver solver;
        std::vector<double> bank;
        const int totals = TRules::Designed().WinningTotal / PointStep;
        Banks.resize(static_cast<std::size_t>(totals));
        Expected.resize(static_cast<std::size_t>(totals));
        for (int t = 0; t < totals; ++t) {
            const std::int32_t total = t * PointStep;
            SolveGoodTurn(solver, total, bank);
            auto& row = Banks[static_cast<std::size_t>(t)];
            row.assign(bank.size(), 0);
            for (std::size_t i = 1; i < bank.size(); ++i) {
                for (int free = 1; free <= 5; ++free) {
                    if (bank[i] != NoBank &&
                        bank[i] >= solver.ThrowValue(static_cast<int>(i), free)) {
                        row[i] = static_cast<std::uint8_t>(row[i] | (1u << free));
                    }
                }
            }
            Expected[static_cast<std::size_t>(t)] = solver.ThrowValue(0, 5);
        }
    }
};

const TGoodTable& GoodTable() {
    static const TGoodTable table;
    return table;
}

bool Tabled(std::int32_t total) {
    return total >= 0 && total < TRules::Designed().WinningTotal && total % PointStep == 0;
}

} // namespace

void SolveGoodTurn(TTurnSolver& solver, std::int32_t total, std::vector<double>& bank) {
    const int steps = StepsBelowWin(total);
    bank.assign(static_cast<std::size_t>(steps), NoBank);
    for (int i = 1; i < steps; ++i) {
        const std::int32_t pot = i * PointStep;
        if (BankAccepted(BankVerdict(TRules::Designed(), total, pot))) {
            bank[static_cast<std::size_t>(i)] = pot;
        }
    }
    solver.Solve(steps, bank.data(), TRules::Designed().WinningTotal - total, 0.0);
}

bool GoodBanks(std::int32_t total, std::int32_t pot, int free) {
    const TSubmitResult verdict = BankVerdict(TRules::Designed(), total, pot);
    if (!BankAccepted(verdict)) {
        return false;
    }
    if (verdict == SubmitWin) {
        return true;
    }
    if (free < 1 || free > 5 || pot % PointStep != 0 || !Tabled(total)) {
        return true; // a position play never reaches: take the points
    }
    const auto& row = GoodTable().Banks[static_cast<std::size_t>(total / PointStep)];
    const auto i = static_cast<std::size_t>(pot / PointStep);
    return i >= row.size() || (row[i] >> free & 1u) != 0;
}

double GoodExpectedPoints(std::int32_t total) {
    if (Tabled(total)) {
        return GoodTable().Expected[static_cast<std::size_t>(total / PointStep)];
    }
    return 0.0;
}
