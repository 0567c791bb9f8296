// Whether the main window shows its line of odds, kept in a section of its own of the settings
// file, "Hint". A file without that section reads as off, so the window keeps its designed look.
#pragma once

#include "platform/ini/EFileError.h"

/// Reads Hint/OddsLine from "QEM.INI" (off when missing or not a number); throws EFileError.
bool ReadOddsLine();
/// Writes Hint/OddsLine into "QEM.INI", keeping every other key; throws EFileError.
void WriteOddsLine(bool on);
