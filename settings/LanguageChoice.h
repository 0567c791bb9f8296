// The language the player chose, kept in a section of its own of the settings file, "Language".
// A file without that section reads as the system's language; nothing else reads the section.
#pragma once

#include "platform/ini/EFileError.h"

#include <string>

/// Reads Language/Name from "QEM.INI": a language code ("de"), or empty for the system's
/// language (also when the key is missing); throws EFileError.
std::string ReadLanguageChoice();
/// Writes Language/Name into "QEM.INI", keeping every other key; empty names the system's
/// language. Throws EFileError.
void WriteLanguageChoice(const std::string& code);
