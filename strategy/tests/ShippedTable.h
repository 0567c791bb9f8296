// The Expert's table as shipped with the program, read once for the whole test program.
#pragma once

#include "strategy/Strategy.h"

inline const TExpertTable* ShippedTable() {
    static TExpertTableSource source(JORVALEN_SOURCE_TABLE);
    return source.Table();
}
