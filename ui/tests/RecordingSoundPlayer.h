// Test helper: a sound player that only notes which sounds were asked for, so the windows can
// be driven with sound on and without an audio device.
#pragma once

#include "ui/modules/SoundEffects.h"

#include <memory>
#include <utility>
#include <vector>

using SoundLog = std::vector<TSound>;

class RecordingSoundPlayer : public ISoundPlayer {
public:
    explicit RecordingSoundPlayer(std::shared_ptr<SoundLog> log) : log_(std::move(log)) {}
    void Play(TSound sound) override { log_->push_back(sound); }

private:
    std::shared_ptr<SoundLog> log_;
};
