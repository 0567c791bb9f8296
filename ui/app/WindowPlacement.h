// Where the program's centred windows appear: over the middle of the main window as the user
// sees it, window-manager frames included when there is a window manager.
#pragma once

class QWidget;

/// Moves `window` so that its frame is centred on the frame of `anchor`'s window.
void CentreOnFrame(QWidget& window, const QWidget& anchor);

/// Centres `window` on `anchor`'s window each time it is shown, and once more when a window
/// manager adds a frame to it after the showing.
void KeepCentredOn(QWidget& window, QWidget& anchor);
