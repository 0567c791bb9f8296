// The sounds themselves, made in code from tones and noise with short envelopes, so that the
// program needs no sound files.
#pragma once

#include "ui/modules/SoundEffects.h"

#include <QByteArray>

/// Samples per second of every synthesized sound (mono, signed 16-bit, little-endian).
inline constexpr int SoundSampleRate = 22050;

/// The raw samples of one sound.
QByteArray SynthesizeSound(TSound sound);
