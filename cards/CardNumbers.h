// The numbering of the card picture library's pictures, for every part of the program that
// names a card or a back by number.
#pragma once

#include "cards/mostrel/MostrelInterface.h"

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

/// The names of the backs, from the first back number on.
inline constexpr const char* BackNames[BackCount] = {"Mech",
                                                     "Biohazard",
                                                     "Firestorm",
                                                     "Pearl",
                                                     "Iceberg",
                                                     "Inferno",
                                                     "Digital Bubble",
                                                     "Diablo",
                                                     "Da Vinci",
                                                     "Green Phasis",
                                                     "Internet",
                                                     "Digital Kingdom",
                                                     "Hyperlight",
                                                     "Waterland",
                                                     "The Evil Eye",
                                                     "Bionic Explosion",
                                                     "Tunnel of Death",
                                                     "Black Hole"};
static_assert(StartingBackNumber >= FirstBackNumber && StartingBackNumber <= LastBackNumber);
