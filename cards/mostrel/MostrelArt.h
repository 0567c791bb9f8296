// The table of encoded card pictures that the art generator writes at build time.
#pragma once

struct MostrelArtEntry {
    int number;
    int scale;
    const unsigned char* data;
    unsigned long size;
};

extern const MostrelArtEntry mostrelArt[];
extern const int mostrelArtCount;

/// The table entry for a picture, or null when the table has none.
const MostrelArtEntry* FindMostrelArt(int number, int scale);
