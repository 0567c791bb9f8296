/*
 * Picks the texts that depend on the state of a window, looking them up through Qt's translation
 * at each call. Nothing is kept, so a caller asks again when its state changes.
 */
#include "settings/words/OptionsWords.h"

#include <QCoreApplication>

namespace {

// The context of this file's texts, as the translation files name it.
struct OptionsWords {
    // Gives the struct a static tr() whose context is the name written here; translations are
    // found under that name.
    Q_DECLARE_TR_FUNCTIONS(OptionsWords)
};

} // namespace

QString OptionsCancelText(bool closeWithoutReload) {
    return closeWithoutReload ? OptionsWords::tr("Close") : OptionsWords::tr("Cancel");
}

QString OptionsCancelTip(bool closeWithoutReload) {
    // The empty string in the normal case clears the tip of a button that showed one.
    return closeWithoutReload
               ? OptionsWords::tr("Close without reloading the settings file, which cannot be read")
               : QString();
}

QString BackPictureButtonText(bool twoColors) {
    return twoColors ? OptionsWords::tr("Choose Color 2...") : OptionsWords::tr("Choose Image...");
}

QString BackPictureFilter() {
    return OptionsWords::tr("Bitmap or Jpeg Images (*.bmp *.jpg);;JPEG Image File (*.jpg);;"
                            "Bitmaps (*.bmp)");
}
