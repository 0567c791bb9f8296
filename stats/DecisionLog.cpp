#include "stats/DecisionLog.h"

#include "engine/GameSyst.h"

bool PotLeavesFreeCards(std::int32_t pot, std::int32_t free) {
    if (free < 1 || free > HandSize || pot <= 0 || pot > PointsLimit || pot % PointStep != 0) {
        return false;
    }
    // The least a held card scores is a Five's 5 and the most an Ace's 10; a set of three or
    // more scores far beyond, as does a round of five held cards, at least 25 more.
    const std::int32_t held = free == HandSize ? HandSize : HandSize - free;
    const std::int32_t least = held * SinglePoints(5);
    const std::int32_t most = held * SinglePoints(1);
    const std::int32_t leastRound = HandSize * SinglePoints(5);
    return (pot >= least && pot <= most) || pot >= least + leastRound;
}
