// The application's general error box: errors that a command does not handle itself (a settings
// file that cannot be read or written, say) end that command and are shown here; the program goes
// on.
#pragma once

#include <QString>

#include <exception>
#include <functional>

/// The caption of the program's boxes: the application's title in the language spoken.
QString AppCaption();

/// Shows an unhandled error in a modal box captioned with the application's title.
void ShowAppError(const QString& message);

/// Runs one user command; an exception it raises stops the command and goes to the error box,
/// so it never unwinds through Qt's event handling.
void RunCommand(const std::function<void()>& command);
