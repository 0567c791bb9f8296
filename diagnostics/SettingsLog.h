// The settings file's reads and writes in the program's log (category jorvalen.settings). The
// file lies in whatever folder is current, so the log names that folder.
#pragma once

/// Passes every read, write and failure of the settings file on to the log from now on.
void LogSettingsFile();
