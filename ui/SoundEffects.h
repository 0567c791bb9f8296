// The game's sound effects: which events sound, the player that makes them heard, and the
// program's own player on the machine's default audio output.
#pragma once

#include <memory>

/// The events that have a sound.
enum class TSound { Throw, ScoringThrow, ZeroThrow, Bank, Overtaken, Win };

/// Plays one sound without waiting for it to end. Replaceable, so that the windows can be
/// driven without an audio device.
class ISoundPlayer {
public:
    virtual ~ISoundPlayer() = default;
    virtual void Play(TSound sound) = 0;
};

/// The player on the default audio output. It opens the output on the first sound, not before,
/// and plays nothing (silently) on a machine without one.
std::unique_ptr<ISoundPlayer> MakeAudioPlayer();
