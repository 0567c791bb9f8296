// The game's sound effects: which events sound, the player that makes them heard, and the
// program's own player on the machine's default audio output (in the sound module).
#pragma once

#include "engine/FlowEvents.h"

#include <QString>

#include <functional>
#include <memory>
#include <string>

/// Plays one sound without waiting for it to end. Replaceable, so that the windows can be
/// driven without an audio device.
class ISoundPlayer {
public:
    virtual ~ISoundPlayer() = default;
    virtual void Play(TSound sound) = 0;
};

/// The player on the default audio output. It opens the sound module and the output on the
/// first sound, not before, and plays nothing (silently) on a machine without one. A missing
/// sound module is reported once in the error box; the game goes on without sounds.
std::unique_ptr<ISoundPlayer> MakeAudioPlayer();

/// The same player from the sound module `moduleFile` (a bare name is looked for beside the
/// program), telling `report` once why there is no sound when the module cannot be used.
std::unique_ptr<ISoundPlayer> MakeModuleSoundPlayer(std::string moduleFile,
                                                    std::function<void(const QString&)> report);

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
