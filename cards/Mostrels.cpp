#include "cards/Mostrels.h"
#include "cards/mostrel/MostrelInterface.h"

#include "cards/words/CardWords.h"
#include "diagnostics/LogCategories.h"
#include "engine/TextMark.h"
#include "platform/LibLoader.h"
#include "platform/SysError.h"
#include "platform/SysMessageBox.h"

#include <QGuiApplication>
#include <QPixmapCache>

#include <climits>
#include <map>
#include <string>
#include <utility>

void* CardLibHandle = nullptr;

const std::array<const char*, 13> FaceNames = {
    JORVALEN_TEXT("CardWords", "Ace"),   JORVALEN_TEXT("CardWords", "Two"),
    JORVALEN_TEXT("CardWords", "Three"), JORVALEN_TEXT("CardWords", "Four"),
    JORVALEN_TEXT("CardWords", "Five"),  JORVALEN_TEXT("CardWords", "Six"),
    JORVALEN_TEXT("CardWords", "Seven"), JORVALEN_TEXT("CardWords", "Eight"),
    JORVALEN_TEXT("CardWords", "Nine"),  JORVALEN_TEXT("CardWords", "Ten"),
    JORVALEN_TEXT("CardWords", "Jack"),  JORVALEN_TEXT("CardWords", "Queen"),
    JORVALEN_TEXT("CardWords", "King")};
const std::array<const char*, 4> SuitNames = {
    JORVALEN_TEXT("CardWords", "Clubs"), JORVALEN_TEXT("CardWords", "Diamonds"),
    JORVALEN_TEXT("CardWords", "Hearts"), JORVALEN_TEXT("CardWords", "Spades")};

namespace {

// Picture numbers are 16-bit identifiers; anything else is refused before the library is asked.
constexpr int highestNumber = 65535;

bool SpeaksOurInterface(void* library) {
    auto version =
        reinterpret_cast<MostrelVersionFn>(SharedLibrarySymbol(library, MOSTREL_VERSION_SYMBOL));
    if (version == nullptr || SharedLibrarySymbol(library, MOSTREL_PICTURE_SYMBOL) == nullptr) {
        qCWarning(LogLibraries) << "the card picture library lacks" << MOSTREL_VERSION_SYMBOL
                                << "or" << MOSTREL_PICTURE_SYMBOL;
        return false;
    }
    if (const int spoken = version(); spoken != MOSTREL_INTERFACE_VERSION) {
        qCWarning(LogLibraries) << "the card picture library speaks interface version" << spoken
                                << "rather than" << MOSTREL_INTERFACE_VERSION;
        SetLastSysError(SysErrorBadModuleFormat);
        return false;
    }
    return true;
}

// High-density screens get the double-size picture, drawn at a 71 x 96 layout size.
int PreferredScale() {
    return (qGuiApp != nullptr && qGuiApp->devicePixelRatio() > 1.0) ? 2 : 1;
}

QPixmap DecodePicture(const unsigned char* data, unsigned long size, int scale) {
    QPixmap picture;
    if (size > 0 && size <= static_cast<unsigned long>(INT_MAX) &&
        picture.loadFromData(data, static_cast<uint>(size), "PNG")) {
        picture.setDevicePixelRatio(scale);
    }
    return picture;
}

// The picture from the open library, or a null pixmap with the reason in the last-error code.
QPixmap FetchPicture(int number, int preferredScale) {
    if (number < 0 || number > highestNumber) {
        SetLastSysError(SysErrorInvalidParameter);
        return {};
    }
    auto picture = reinterpret_cast<MostrelPictureFn>(
        SharedLibrarySymbol(CardLibHandle, MOSTREL_PICTURE_SYMBOL));
    if (picture == nullptr) {
        return {};
    }
    for (int scale = preferredScale; scale >= 1; --scale) {
        const unsigned char* data = nullptr;
        unsigned long size = 0;
        if (picture(number, scale, &data, &size) != 0) {
            QPixmap decoded = DecodePicture(data, size, scale);
            if (decoded.isNull()) {
                SetLastSysError(SysErrorInvalidData);
            }
            return decoded;
        }
    }
    SetLastSysError(SysErrorResourceNameNotFound);
    return {};
}

// The pictures of the open library decoded so far, by number and preferred scale, held in Qt's
// pixmap cache (which drops them when it runs full, and at the application's end). Every redraw
// of the table shows five cards, and every deal a back: decoding them afresh each time was most
// of the cost of a throw.
std::map<std::pair<int, int>, QPixmapCache::Key>& DecodedPictures() {
    static std::map<std::pair<int, int>, QPixmapCache::Key> keys;
    return keys;
}

void ForgetDecodedPictures() {
    for (const auto& [picture, key] : DecodedPictures()) {
        QPixmapCache::remove(key);
    }
    DecodedPictures().clear();
}

void ShowPictureError(int number) {
    ShowSysMessageBox(PictureErrorCaption().toStdString(),
                      PictureErrorText(LastSysError(), number).toStdString(), SysBoxIcon::Error);
}

} // namespace

bool OpenCardLib(const std::string& fileName) {
    ForgetDecodedPictures();
    void* library = LoadSharedLibrary(fileName);
    if (library != nullptr && !SpeaksOurInterface(library)) {
        FreeSharedLibrary(library);
        library = nullptr;
    }
    CardLibHandle = library;
    return CardLibHandle != nullptr;
}

void CloseCardLib() {
    ForgetDecodedPictures();
    FreeSharedLibrary(CardLibHandle);
    CardLibHandle = nullptr;
}

int CardLibInterfaceVersion() {
    if (CardLibHandle == nullptr) {
        return 0;
    }
    auto version = reinterpret_cast<MostrelVersionFn>(
        SharedLibrarySymbol(CardLibHandle, MOSTREL_VERSION_SYMBOL));
    return version != nullptr ? version() : 0;
}

QPixmap LoadCardBitmap(int Number) {
    if (CardLibHandle == nullptr) {
        return {};
    }
    const std::pair<int, int> wanted{Number, PreferredScale()};
    QPixmap picture;
    const auto decoded = DecodedPictures().find(wanted);
    if (decoded != DecodedPictures().end() && QPixmapCache::find(decoded->second, &picture)) {
        return picture;
    }
    picture = FetchPicture(Number, wanted.second);
    if (picture.isNull()) {
        // A failure is not kept: each request for a missing picture shows its box.
        ShowPictureError(Number);
        return picture;
    }
    DecodedPictures()[wanted] = QPixmapCache::insert(picture);
    return picture;
}
