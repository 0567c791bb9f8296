// Start-up of the program: the application's title, the fonts of the windows' layouts, and the
// one instance of each window, made in a fixed order.
#pragma once

#include <QCoreApplication>
#include <QStringList>

/// The application's title, also the main window's caption.
inline constexpr const char* AppTitle = QT_TRANSLATE_NOOP("AppTitle", "Mostrel - Jorvalen");

/// Maps the font names of the window layouts to installed fonts that look close to them.
void InstallFontSubstitutes();

/// Makes the main window first, then each dialog hidden, one instance each; returns the
/// windows' object names in the order they were made.
QStringList CreateForms();

/// Destroys the windows made by CreateForms and forgets their instances.
void DestroyForms();

/// The program's start-up up to its event loop: titles the application, makes the windows and
/// shows the main window.
void StartApplication();
