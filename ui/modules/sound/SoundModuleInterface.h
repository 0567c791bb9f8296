// The C entry points of the sound module, which plays the game's sounds through Qt Multimedia.
// The program opens it on the first sound, so the audio libraries load only then.
#pragma once

class ISoundPlayer;

/// The module's file, looked for beside the program.
inline constexpr const char* SoundModuleName = "JorvalenSound.so";

#define JORVALEN_SOUND_INTERFACE_VERSION 1
#define JORVALEN_SOUND_VERSION_SYMBOL "jorvalen_sound_interface_version"
#define JORVALEN_SOUND_PLAYER_SYMBOL "jorvalen_make_sound_player"

extern "C" {
/// A new player on the default audio output, owned by the caller.
using TMakeSoundPlayerFn = ISoundPlayer* (*)();
}
