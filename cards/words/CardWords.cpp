/*
 * Words the card library's texts through Qt's translation of one context, CardWords, so each
 * function asks afresh and follows the translators installed at that moment. PictureErrorText
 * builds the box's text from the reason PictureReasonText finds for the code; the other functions
 * are single lookups.
 */
#include "cards/words/CardWords.h"

#include "platform/SysError.h"

#include <QCoreApplication>

namespace {

// The context of this file's texts, as the translation files name it.
struct CardWords {
    Q_DECLARE_TR_FUNCTIONS(CardWords)
};

QString PictureReasonText(std::uint32_t code) {
    switch (code) {
    case SysErrorNone:
        return CardWords::tr("The operation completed successfully");
    case SysErrorInvalidData:
        return CardWords::tr("The data is invalid");
    case SysErrorInvalidParameter:
        return CardWords::tr("The parameter is incorrect");
    case SysErrorModuleNotFound:
        return CardWords::tr("The specified module could not be found");
    case SysErrorProcNotFound:
        return CardWords::tr("The specified procedure could not be found");
    case SysErrorBadModuleFormat:
        return CardWords::tr("The module is not a valid card picture library");
    case SysErrorResourceNameNotFound:
        return CardWords::tr("The specified resource name cannot be found in the image file");
    default:
        break;
    }
    // An unlisted code has no reason: the box's text then starts with the carriage return and
    // still gives the index.
    return {};
}

} // namespace

QString PictureErrorCaption() {
    return CardWords::tr("Mostrel RunTime");
}

QString PictureErrorText(std::uint32_t code, int number) {
    // Both places are filled in one pass, so a percent sign in a translated reason is not taken
    // for a place.
    return CardWords::tr("%1\rResource Index: %2")
        .arg(PictureReasonText(code), QString::number(number));
}

QString CardWord(const char* english) {
    // tr() gives back the English name itself when no translation is found.
    return CardWords::tr(english);
}

QString CardPickerOrder() {
    return CardWords::tr("%1 OF %2",
                         "the card picker, top to bottom: %1 the list of faces (Ace...), %2 the "
                         "list of suits (Clubs...), with the word shown between them; a language "
                         "that names the suit first puts %2 first, and may leave the word out");
}
