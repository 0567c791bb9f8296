// The card picture library's words: the box a picture that cannot be had shows, and the names
// of the faces, suits and backs the card windows list. Beside the cards, below the game's text
// layer, so the library and the card windows word them without the game's parts.
#pragma once

#include <QString>

#include <cstdint>

/// The caption of the box of a picture that cannot be had.
QString PictureErrorCaption();
/// Why picture `number` cannot be had, for the last-error `code` (see platform/SysError.h); a
/// carriage return starts its second line, as the system box expects.
QString PictureErrorText(std::uint32_t code, int number);

/// A name of the card tables (FaceNames, SuitNames, BackNames), in the player's language.
QString CardWord(const char* english);

/// The card picker's order in the player's language: "%1" stands for the list of faces, "%2"
/// for the list of suits, top to bottom, and the text between them is the word shown between
/// the lists (none: no word).
QString CardPickerOrder();
