// The numbering of the card picture library's pictures, for every part of the program that
// names a card or a back by number.
#pragma once

#include "cards/mostrel/MostrelInterface.h"
#include "engine/TextMark.h"

/// The 52 cards, suit by suit (Clubs, Diamonds, Hearts, Spades), Ace to King within a suit;
/// the game's card values 1 to 6 are the Ace to Six of Clubs.
inline constexpr int FirstCardNumber = 1;
inline constexpr int LastCardNumber = MOSTREL_FIRST_BACK - 1;
/// The card backs follow the cards.
inline constexpr int FirstBackNumber = MOSTREL_FIRST_BACK;
inline constexpr int LastBackNumber = MOSTREL_LAST_PICTURE;
inline constexpr int BackCount = LastBackNumber - FirstBackNumber + 1;
/// The back a new player sees until another is chosen.
inline constexpr int StartingBackNumber = 63;
/// A picture's size at the normal scale.
inline constexpr int CardWidth = MOSTREL_CARD_WIDTH;
inline constexpr int CardHeight = MOSTREL_CARD_HEIGHT;

static_assert(LastCardNumber == 52 && BackCount == 18, "52 cards and 18 backs");

/// The names of the backs, from the first back number on, in English marked for translation
/// (the text layer's CardWord shows them).
inline constexpr const char* BackNames[BackCount] = {
    JORVALEN_TEXT("CardWords", "Mech"),
    JORVALEN_TEXT("CardWords", "Biohazard"),
    JORVALEN_TEXT("CardWords", "Firestorm"),
    JORVALEN_TEXT("CardWords", "Pearl"),
    JORVALEN_TEXT("CardWords", "Iceberg"),
    JORVALEN_TEXT("CardWords", "Inferno"),
    JORVALEN_TEXT("CardWords", "Digital Bubble"),
    JORVALEN_TEXT("CardWords", "Diablo"),
    JORVALEN_TEXT("CardWords", "Da Vinci"),
    JORVALEN_TEXT("CardWords", "Green Phasis"),
    JORVALEN_TEXT("CardWords", "Internet"),
    JORVALEN_TEXT("CardWords", "Digital Kingdom"),
    JORVALEN_TEXT("CardWords", "Hyperlight"),
    JORVALEN_TEXT("CardWords", "Waterland"),
    JORVALEN_TEXT("CardWords", "The Evil Eye"),
    JORVALEN_TEXT("CardWords", "Bionic Explosion"),
    JORVALEN_TEXT("CardWords", "Tunnel of Death"),
    JORVALEN_TEXT("CardWords", "Black Hole"),
};
static_assert(StartingBackNumber >= FirstBackNumber && StartingBackNumber <= LastBackNumber);
