#include "strategy/ExpertModel.h"

int OtherAfterBank(int own, int other, int pot) {
    const std::int32_t before = own * PointStep;
    const std::int32_t after = before + pot * PointStep;
    if (BankVerdict(TRules::Designed(), before, pot * PointStep) != SubmitOk) {
        return -1;
    }
    const std::int32_t otherTotal = other * PointStep;
    if (OvertakeCosts(TRules::Designed(), before, after, otherTotal)) {
        return TotalAfterPenalty(otherTotal, TRules::Designed().OvertakePenalty) / PointStep;
    }
    return other;
}

TZeroTarget ZeroTarget(int own, int ownMinuses) {
    const TAfterZeroThrow after = AfterZeroThrow(TRules::Designed(), own * PointStep, ownMinuses);
    return TZeroTarget{after.Total / PointStep, after.Minuses};
}

TBankTargets::TBankTargets(int floor) {
    offsets_.resize(TotalSteps);
    std::size_t size = 0;
    for (int own = 0; own < TotalSteps; ++own) {
        offsets_[static_cast<std::size_t>(own)] = size;
        size += static_cast<std::size_t>(TotalSteps) * static_cast<std::size_t>(TotalSteps - own);
    }
    targets_.resize(size, -1);
    for (int own = floor; own < TotalSteps; ++own) {
        for (int other = floor; other < TotalSteps; ++other) {
            for (int pot = 0; pot < TotalSteps - own; ++pot) {
                targets_[offsets_[static_cast<std::size_t>(own)] +
                         static_cast<std::size_t>(other) *
                             static_cast<std::size_t>(TotalSteps - own) +
                         static_cast<std::size_t>(pot)] =
                    static_cast<std::int16_t>(pot == 0 ? -1 : OtherAfterBank(own, other, pot));
            }
        }
    }
}
