// Options, Language: "System default" and the languages in their own names, one checked. A
// choice is kept in the settings file and takes effect at the next start, as the menu's last
// line says.
#pragma once

#include <string>

class QMenu;

/// Adds the Language menu at the end of `options`; choosing an item writes it into the settings
/// file (an error goes to the error box).
QMenu* AddLanguageMenu(QMenu& options);

/// Checks the item of `choice`: a language's code, or empty for the system's language.
void ShowLanguageChoice(QMenu& menu, const std::string& choice);
