/* The C interface of the card picture library "Mostrel.dll". The program checks the version
   before it asks for any picture; a library that lacks these functions or reports another
   version is not used. */
#ifndef MOSTREL_INTERFACE_H
#define MOSTREL_INTERFACE_H

#define MOSTREL_INTERFACE_VERSION 1

/* Picture numbers: 0 blank card face, 1..52 cards (13 * suit + face + 1, suits Clubs, Diamonds,
   Hearts, Spades, faces Ace..King), 53..70 the eighteen card backs. */
#define MOSTREL_FIRST_BACK 53
#define MOSTREL_LAST_PICTURE 70

/* Scale 1 pictures are 71 x 96 pixels, scale 2 pictures 142 x 192 for high-density screens. */
#define MOSTREL_CARD_WIDTH 71
#define MOSTREL_CARD_HEIGHT 96

#define MOSTREL_VERSION_SYMBOL "mostrel_interface_version"
#define MOSTREL_PICTURE_SYMBOL "mostrel_picture"

#ifdef __cplusplus
extern "C" {
#endif

/* The interface version the library speaks: MOSTREL_INTERFACE_VERSION. */
typedef int (*MostrelVersionFn)(void);

/* Points *data at the PNG bytes of picture `number` at `scale` (1 or 2) and stores their count
   in *size; returns 1. Returns 0 and leaves both untouched when the library has no such picture.
   The bytes belong to the library and stay valid while it is loaded. */
typedef int (*MostrelPictureFn)(int number, int scale, const unsigned char** data,
                                unsigned long* size);

#ifdef __cplusplus
}
#endif

#endif
