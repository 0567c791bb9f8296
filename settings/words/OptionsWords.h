// The words the options window and the background chooser set as they change: the rest of
// their words are in their forms. Beside the settings, below the game's text layer.
#pragma once

#include <QString>

/// The options window's Cancel button, or Close while a reload of the settings failed, and its
/// tip.
QString OptionsCancelText(bool closeWithoutReload);
QString OptionsCancelTip(bool closeWithoutReload);

/// The background chooser's second button: a picture, or the second colour.
QString BackPictureButtonText(bool twoColors);
/// The file dialog's filter for a background picture.
QString BackPictureFilter();
