// The game's sound effects: which events sound, the player that makes them heard, and the
// program's own player on the machine's default audio output.
#pragma once

#include "FlowEvents.h"

#include <functional>
#include <memory>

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

/// Hears the game's sound events and hands each sound on to be played.
class TSoundObserver : public IFlowObserver {
public:
    explicit TSoundObserver(std::function<void(TSound)> play) : play_(std::move(play)) {}
    void OnFlowEvent(const TFlowEvent& event, const TTurnFlow&) override {
        if (event.Kind == TFlowEventKind::Sound) {
            play_(event.Sound);
        }
    }

private:
    std::function<void(TSound)> play_;
};
