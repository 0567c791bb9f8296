// How fast the computer plays, kept in a section of its own of the settings file, "Computer".
// A file without that section reads as Normal.
#pragma once

#include "platform/ini/EFileError.h"

/// How fast the computer plays its seats.
enum class TComputerSpeed { Slow, Normal, Fast, Instant };

/// Reads Computer/Speed from "QEM.INI" (Normal when missing or unknown); throws EFileError.
TComputerSpeed ReadComputerSpeed();
/// Writes Computer/Speed into "QEM.INI", keeping every other key; throws EFileError.
void WriteComputerSpeed(TComputerSpeed speed);
