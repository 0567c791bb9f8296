/*
 * Translates the rules, which count in points, into moves between states counted in steps, and
 * tabulates the outcome of banking for loops that ask for it repeatedly. The table is filled
 * through OtherAfterBank, so both give the same answer from the floor up.
 */
#include "strategy/ExpertModel.h"

TExpertModel::TExpertModel(const TRules& rules)
    : rules_(rules), totalSteps_(rules.WinningTotal / PointStep),
      minusCounts_(rules.MinusStates()) {}

int TExpertModel::OtherAfterBank(int own, int other, int pot) const {
    const std::int32_t before = own * PointStep;
    const std::int32_t after = before + pot * PointStep;
    // The gates judge the pot against the total before the bank; overtaking matters only once the
    // pot is accepted.
    if (BankVerdict(rules_, before, pot * PointStep) != SubmitOk) {
        return -1;
    }
    const std::int32_t otherTotal = other * PointStep;
    if (OvertakeCosts(rules_, before, after, otherTotal)) {
        return TotalAfterPenalty(otherTotal, rules_.OvertakePenalty) / PointStep;
    }
    return other;
}

TZeroTarget TExpertModel::ZeroTarget(int own, int ownMinuses) const {
    const TAfterZeroThrow after = AfterZeroThrow(rules_, own * PointStep, ownMinuses);
    return TZeroTarget{after.Total / PointStep, after.Minuses};
}

TBankTargets::TBankTargets(const TExpertModel& model, int floor) : totalSteps_(model.TotalSteps()) {
    const int total = totalSteps_;
    offsets_.resize(static_cast<std::size_t>(total));
    std::size_t size = 0;
    for (int own = 0; own < total; ++own) {
        offsets_[static_cast<std::size_t>(own)] = size;
        // A higher own total leaves fewer pots, so the blocks shrink: with total = 4 they begin at
        // 0, 16, 28 and 36.
        size += static_cast<std::size_t>(total) * static_cast<std::size_t>(total - own);
    }
    // Entries below the floor keep -1 and so read as refused banks.
    targets_.resize(size, -1);
    for (int own = floor; own < total; ++own) {
        for (int other = floor; other < total; ++other) {
            for (int pot = 0; pot < total - own; ++pot) {
                targets_[offsets_[static_cast<std::size_t>(own)] +
                         static_cast<std::size_t>(other) * static_cast<std::size_t>(total - own) +
                         static_cast<std::size_t>(pot)] =
                    static_cast<std::int16_t>(pot == 0 ? -1
                                                       : model.OtherAfterBank(own, other, pot));
            }
        }
    }
}
