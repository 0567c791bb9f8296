// Room for longer words: the windows are laid out for their English texts, pixel for pixel. In
// another language a label or button whose text is longer than its place first grows into the
// free room beside it within its panel; a label with room for more lines wraps; what still does
// not fit is shortened with an ellipsis and shows its whole text as its tooltip.
#pragma once

class QLabel;
class QWidget;

/// Makes room for longer texts from now on (a language other than English is spoken).
void AllowLongerTexts(bool on);
/// Whether room is made for longer texts.
bool LongerTextsAllowed();

/// Fits a label's new text that the program sets while it runs, where the label has no room to
/// grow: a text too long is shortened in its middle, so that a number at its end stays in sight,
/// and shows whole as the tooltip. Does nothing while English is spoken.
void FitChangingText(QLabel& label);

/// Fits the texts of the controls of `window` that are placed by hand (not by a layout) as
/// above; does nothing while English is spoken.
void MakeRoomForTexts(QWidget& window);
