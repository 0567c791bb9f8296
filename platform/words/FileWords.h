// Why a file cannot be read or written, worded for the player from the file error's facts. Below
// the game's text layer, so the settings windows and the general error box can word it too.
#pragma once

#include "platform/ini/EFileError.h"

#include <QString>

/// E.g. Cannot open file "QEM.INI". Permission denied
QString FileFaultText(const TFileFault& fault);
