// Access to the card picture library "Mostrel.dll": opening it, fetching pictures by number,
// and the names of the faces and suits.
#pragma once

#include <QPixmap>

#include <array>
#include <string>

/// Handle of the opened card picture library; null while none is open.
extern void* CardLibHandle;

/// Opens the card picture library; true when it loaded and speaks our interface version.
/// A bare name is looked for only in the program's own folder and in ../lib/games/jorvalen
/// beside it, never in the current folder; a name with a '/' is opened from that path.
bool OpenCardLib(const std::string& fileName);

/// The picture with the given number, or a null pixmap. A number the open library lacks shows
/// the "Mostrel RunTime" error box; without an open library nothing is shown. A picture is
/// decoded once while its library stays open; later calls share it.
QPixmap LoadCardBitmap(int Number);

/// Unloads the open library and forgets its handle, so a test or a later OpenCardLib starts
/// afresh. The program itself keeps the library until it ends.
void CloseCardLib();

/// The interface version the open library reports, or 0 while no library is open.
int CardLibInterfaceVersion();

/// Face words in index order, Ace to King, in English marked for translation (the text layer's
/// CardWord shows them).
extern const std::array<const char*, 13> FaceNames;
/// Suit words in index order: Clubs, Diamonds, Hearts, Spades; marked as the faces are.
extern const std::array<const char*, 4> SuitNames;

/// The library's number of the card with suit index 0..3 and face index 0..12.
constexpr int CardNumber(int suit, int face) {
    return 13 * suit + face + 1;
}
