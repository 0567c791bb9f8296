// The exported functions of "Mostrel.dll": plain C, no Qt at run time.
#include "cards/mostrel/MostrelArt.h"
#include "cards/mostrel/MostrelInterface.h"

#define MOSTREL_EXPORT __attribute__((visibility("default")))

extern "C" MOSTREL_EXPORT int mostrel_interface_version(void) {
    return MOSTREL_INTERFACE_VERSION;
}

extern "C" MOSTREL_EXPORT int mostrel_picture(int number, int scale, const unsigned char** data,
                                              unsigned long* size) {
    const MostrelArtEntry* entry = FindMostrelArt(number, scale);
    // The lookup runs first, but its result is read only after this test, so an unknown picture
    // and a null output pointer both end in 0 before either store can happen.
    if (entry == nullptr || data == nullptr || size == nullptr) {
        return 0;
    }
    *data = entry->data;
    *size = entry->size;
    return 1;
}
