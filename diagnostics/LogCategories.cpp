#include "diagnostics/LogCategories.h"

// Enabled for no message type, so the program stays silent until a rule switches one on; a
// failure is shown to the player in a box in any case.
Q_LOGGING_CATEGORY(LogLibraries, "jorvalen.library", QtFatalMsg)
Q_LOGGING_CATEGORY(LogExpertTable, "jorvalen.expert", QtFatalMsg)
Q_LOGGING_CATEGORY(LogGameFiles, "jorvalen.game", QtFatalMsg)
Q_LOGGING_CATEGORY(LogRecords, "jorvalen.records", QtFatalMsg)
Q_LOGGING_CATEGORY(LogSettings, "jorvalen.settings", QtFatalMsg)
