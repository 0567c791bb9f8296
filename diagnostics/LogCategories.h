// The program's logging categories. They tell what it does with its libraries, modules and files
// on the error output, for finding out why a library, the Expert table or a file was not used;
// all are silent unless switched on, e.g. QT_LOGGING_RULES="jorvalen.*=true".
#pragma once

#include <QLoggingCategory>

/// jorvalen.library: the card picture library and the modules, where each was looked for, which
/// file was opened and why one could not be.
Q_DECLARE_LOGGING_CATEGORY(LogLibraries)
/// jorvalen.expert: the Expert table, where it is and whether it could be used.
Q_DECLARE_LOGGING_CATEGORY(LogExpertTable)
/// jorvalen.game: game files read and written (Save, Load, the kept game).
Q_DECLARE_LOGGING_CATEGORY(LogGameFiles)
/// jorvalen.records: the records file read and written.
Q_DECLARE_LOGGING_CATEGORY(LogRecords)
/// jorvalen.settings: the settings file read and written, with the folder it is in.
Q_DECLARE_LOGGING_CATEGORY(LogSettings)
