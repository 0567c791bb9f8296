// A game file's fault in the words a player reads, so the tests compare the exact English.
#pragma once

#include "savegame/GameFileFormat.h"
#include "ui/text/GameFileText.h"

#include <QString>

#include <optional>

/// The fault's words; empty when there is none.
inline QString ErrorOf(const std::optional<TGameFileFault>& fault) {
    return fault ? GameFileFaultText(*fault) : QString();
}

/// The words of why a read gave no game; empty when it gave one.
inline QString ErrorOf(const TGameRead& read) {
    return ErrorOf(read.Fault);
}
