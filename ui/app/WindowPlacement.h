// Where the program's windows appear: the centred ones over the middle of the main window as the
// user sees it, window-manager frames included when there is a window manager; the windows read
// beside the game (statistics, move log) next to it.
#pragma once

#include <QRect>
#include <QSize>

class QWidget;

/// Moves `window` so that its frame is centred on the frame of `anchor`'s window.
void CentreOnFrame(QWidget& window, const QWidget& anchor);

/// Centres `window` on `anchor`'s window each time it is shown, and once more when a window
/// manager adds a frame to it after the showing.
void KeepCentredOn(QWidget& window, QWidget& anchor);

/// Where a window read beside the game goes on `screen` (its free area), as a frame: beside
/// `game` (the main window's frame) where a side has room for at least `least`, as large as the
/// side allows up to `wanted`; else, over the main window, beside `keep` (the cards), which stay
/// in sight; else in the largest room beside `keep` and at least `least`, kept on the screen.
QRect PlaceBeside(const QRect& screen, const QRect& game, const QRect& keep, const QSize& wanted,
                  const QSize& least);
