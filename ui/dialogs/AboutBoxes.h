// The Help menu's about boxes: one for the program and one for its card picture library.
#pragma once

#include <QString>

class QWidget;

/// The program's name, version and licences, as rich text.
QString AboutJorvalenText();
/// The card picture library's name, interface version and where its pictures come from.
QString AboutMostrelText();

/// Show the about boxes modally over `parent`; each returns once its box is closed.
void ShowAboutJorvalen(QWidget* parent);
void ShowAboutMostrel(QWidget* parent);
