// Why the records file cannot be used, worded for the question whether new records may replace
// it.
#pragma once

#include "savegame/RecordsFile.h"

#include <QString>

/// What is wrong in the file and where, e.g. player 2 of "players": more games won than played.
QString RecordsProblemText(const TRecordsFault& fault);
/// The whole sentence, naming the file: the file error, or The records file "<Path>" cannot be
/// read: <RecordsProblemText>.
QString RecordsFaultText(const TRecordsFault& fault);
