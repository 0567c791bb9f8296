// The program's words outside the game itself: the about boxes, the game file dialogs, the chart's
// titles, and why a module of the program cannot be used.
#pragma once

#include "platform/ModuleProblem.h"

#include <QString>

/// The about box of the game, for the program's version.
QString AboutJorvalenTitle();
QString AboutJorvalenText(const QString& version);

/// The about box of the card picture library; `interfaceVersion` 0 when it is not loaded.
QString AboutMostrelTitle();
QString AboutMostrelText(int interfaceVersion);

/// The titles of the file dialogs of Save and Load, and their filter for the `suffix`.
QString SaveGameTitle();
QString LoadGameTitle();
/// The name File, Save offers for a game file, without its suffix.
QString DefaultGameFileName();
QString GameFileFilter(const QString& suffix);

/// The titles of the chart's two axes.
QString ChartWidthTitle();
QString ChartRoofTitle();

/// Why a module of the program cannot be used, naming its file.
QString ModuleProblemText(const TModuleProblem& problem);
/// Why there are no sounds, or no chart, with the module's own `problem`.
QString NoSoundText(const TModuleProblem& problem);
QString NoChartText(const TModuleProblem& problem);

/// Options, Language: the menu's title, its item for the system's language, and its note that
/// a choice takes effect at the next start.
QString LanguageMenuTitle();
QString SystemLanguageText();
QString LanguageNoteText();
