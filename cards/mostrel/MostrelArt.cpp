/*
 * Scans the art table from the front for one picture.
 */
#include "cards/mostrel/MostrelArt.h"

const MostrelArtEntry* FindMostrelArt(int number, int scale) {
    for (int i = 0; i < mostrelArtCount; ++i) {
        if (mostrelArt[i].number == number && mostrelArt[i].scale == scale) {
            return &mostrelArt[i];
        }
    }
    // A picture held only at another scale also ends here.
    return nullptr;
}
