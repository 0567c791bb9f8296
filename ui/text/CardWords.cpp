/*
 * Translates the words of the card picture library's error box and single card words handed in by
 * a caller. Every text goes through CardTr and so shares one translation context. PictureErrorText
 * turns an error code into its reason through PictureReasonText and adds the number of the
 * picture.
 */
#include "ui/text/CardWords.h"

#include "platform/SysError.h"

#include <QCoreApplication>

namespace {

// Named for its file: the text layer's files are compiled as one in the unity build.
QString CardTr(const char* text) {
    // The text is looked up by its exact English wording; without a match the English comes back
    // unchanged.
    return QCoreApplication::translate("CardWords", text);
}

QString PictureReasonText(std::uint32_t code) {
    switch (code) {
    case SysErrorNone:
        return CardTr("The operation completed successfully");
    case SysErrorInvalidData:
        return CardTr("The data is invalid");
    case SysErrorInvalidParameter:
        return CardTr("The parameter is incorrect");
    case SysErrorModuleNotFound:
        return CardTr("The specified module could not be found");
    case SysErrorProcNotFound:
        return CardTr("The specified procedure could not be found");
    case SysErrorBadModuleFormat:
        return CardTr("The module is not a valid card picture library");
    case SysErrorResourceNameNotFound:
        return CardTr("The specified resource name cannot be found in the image file");
    default:
        break;
    }
    return {};
}

} // namespace

QString PictureErrorCaption() {
    return CardTr("Mostrel RunTime");
}

// An unlisted code leaves the reason empty, but the number is still shown. Invalid data at number
// 12 gives "The data is invalid", a carriage return, then "Resource Index: 12".
QString PictureErrorText(std::uint32_t code, int number) {
    return CardTr("%1\rResource Index: %2").arg(PictureReasonText(code), QString::number(number));
}

// `english` has to match the wording in the translation files letter for letter, or it stays
// English.
QString CardWord(const char* english) {
    return CardTr(english);
}
