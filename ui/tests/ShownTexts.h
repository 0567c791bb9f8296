// What a window shows in words, read back for the pseudo-translation's tests: every text that
// is not marked as translated (plain ASCII letters left), and every text that does not fit the
// widget that shows it.
#pragma once

#include <QString>
#include <QStringList>

class QMenu;
class QWidget;

/// The faults of the texts of `window` and its visible children, each as "name: fault: text",
/// its access keys' among them (AccessKeyFaults).
/// Text that `allowed` holds (the players' names a test typed, the languages' own names, file
/// names) is not the program's to translate. Qt's standard buttons are Qt's own.
QStringList TextFaults(const QWidget& window, const QStringList& allowed = {});

/// The faults of a menu's items and of the menus under it.
QStringList MenuFaults(const QMenu& menu, const QStringList& allowed = {});

/// The clashes of access keys in `window`: two controls (or two items of one menu of its menu
/// bar) that mark the same letter, or a letter with an accent, each as "group: fault: texts".
QStringList AccessKeyFaults(const QWidget& window);

/// The same for a menu's items and the menus under it.
QStringList MenuAccessKeyFaults(const QMenu& menu);

/// Whether `text` holds a plain ASCII letter outside the `allowed` texts: a text that missed
/// the translation.
bool Unmarked(const QString& text, const QStringList& allowed);
