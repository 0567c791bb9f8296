#include "ui/text/OptionsWords.h"

#include <QCoreApplication>

namespace {

// Named for its file: the text layer's files are compiled as one in the unity build.
QString OptionsTr(const char* text) {
    return QCoreApplication::translate("OptionsWords", text);
}

} // namespace

QString OptionsCancelText(bool closeWithoutReload) {
    return closeWithoutReload ? OptionsTr("Close") : OptionsTr("Cancel");
}

QString OptionsCancelTip(bool closeWithoutReload) {
    return closeWithoutReload
               ? OptionsTr("Close without reloading the settings file, which cannot be read")
               : QString();
}

QString BackPictureButtonText(bool twoColors) {
    return twoColors ? OptionsTr("Choose Color 2...") : OptionsTr("Choose Image...");
}

QString BackPictureFilter() {
    return OptionsTr("Bitmap or Jpeg Images (*.bmp *.jpg);;JPEG Image File (*.jpg);;"
                     "Bitmaps (*.bmp)");
}
