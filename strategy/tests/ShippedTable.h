// The Expert's table as shipped with the program, read once for the whole test program, and the
// designed game's model it is solved for.
#pragma once

#include "strategy/Strategy.h"

inline const TExpertTable* ShippedTable() {
    static TExpertTableSource source(JORVALEN_SOURCE_TABLE, TRules::Designed());
    return source.Table();
}

inline const TExpertModel& DesignedModel() {
    static const TExpertModel model(TRules::Designed());
    return model;
}
