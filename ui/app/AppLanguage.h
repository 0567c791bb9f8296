// The language the windows speak: the player's choice from the settings file, else the system's
// language, if the program has a translation for it; English otherwise. The program's own
// translation and Qt's (the standard buttons, the file and colour dialogs) are loaded together,
// and the texts' numbers follow the language.
#pragma once

#include <QString>
#include <QStringList>

#include <array>

/// A language the program speaks, by its code and by its name in itself.
struct TLanguage {
    const char* Code;
    const char* OwnName;
};

/// Every language the program speaks, English first, then in the order of their codes.
inline constexpr std::array<TLanguage, 4> Languages = {{
    {"en", "English"},
    {"de", "Deutsch"},
    {"es", "Español"},
    {"fr", "Français"},
}};

/// The language the program speaks for a `choice` ("de"; empty, or a language it does not have,
/// for the system's language, whose preferred languages are `systemLanguages` as
/// QLocale::uiLanguages gives them): the first of them it has, "en" when it has none.
QString ResolveLanguage(const QString& choice, const QStringList& systemLanguages);

/// Loads the program's and Qt's translations into `code` ("de") and writes the texts' numbers
/// its way. English loads nothing. False when the program has no such translation.
bool UseLanguage(const QString& code);

/// At start-up, before any window is made: uses the language chosen in the settings file (the
/// system's when the file does not name one or cannot be read). Returns the language's code.
QString UseChosenLanguage();
