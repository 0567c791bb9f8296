// Placeholder until the card picture library lands: no library, no pictures.
#include "Mostrels.h"

void* CardLibHandle = nullptr;

const std::array<const char*, 13> FaceNames = {"Ace",  "Two",   "Three", "Four", "Five",
                                               "Six",  "Seven", "Eight", "Nine", "Ten",
                                               "Jack", "Queen", "King"};
const std::array<const char*, 4> SuitNames = {"Clubs", "Diamonds", "Hearts", "Spades"};

bool OpenCardLib(const std::string&) {
    return false;
}

QPixmap LoadCardBitmap(int) {
    return {};
}
