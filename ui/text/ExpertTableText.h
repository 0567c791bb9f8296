// Why the Expert's table cannot be used, as the notice that the Expert plays as Good words it;
// and the time left while a table is computed.
#pragma once

#include "strategy/ExpertTable.h"

#include <QString>

/// Why the table cannot be used, naming its file; empty for a table that can.
QString ExpertTableFaultText(const TExpertTableFault& fault);

/// The time still to wait for a table being computed, in whole seconds under a minute and in
/// whole minutes above ("estimating" while negative, unknown).
QString SolveTimeLeftText(double secondsLeft);
