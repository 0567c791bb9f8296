// Why the Expert's table cannot be used, as the notice that the Expert plays as Good words it.
#pragma once

#include "strategy/ExpertTable.h"

#include <QString>

/// Why the table cannot be used, naming its file; empty for a table that can.
QString ExpertTableFaultText(const TExpertTableFault& fault);
