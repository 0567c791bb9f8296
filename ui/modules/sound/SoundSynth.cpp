/*
 * Makes each sound effect by calculation and returns it as 16-bit samples. SynthesizeSound chooses
 * the segments for the event; Tone and Snap add them at their start times into the builder's one
 * buffer, so that overlapping segments mix, and Pcm converts the sum at the end. The noise
 * generator runs on from one Snap to the next, so the order of the calls affects the samples.
 */
#include "ui/modules/sound/SoundSynth.h"

#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

namespace {

constexpr double Rate = SoundSampleRate;

// A sound under construction: samples in -1..1, written by adding segments at given times.
class TSoundBuilder {
public:
    /// A sine tone gliding from one frequency to another, with a quick attack and a decay.
    void Tone(double startSec, double seconds, double fromHz, double toHz, double volume) {
        const int first = Index(startSec);
        const int count = Index(seconds);
        Reserve(first + count);
        double phase = 0.0;
        for (int i = 0; i < count; ++i) {
            const double t = i / static_cast<double>(count);
            // The phase is summed sample by sample, so the wave stays continuous while the
            // frequency glides.
            phase += 2.0 * std::numbers::pi * (fromHz + (toHz - fromHz) * t) / Rate;
            samples_[static_cast<std::size_t>(first + i)] +=
                volume * Envelope(i, count) * std::sin(phase);
        }
    }

    /// A burst of noise that dies away fast: the snap of a card.
    void Snap(double startSec, double seconds, double volume) {
        const int first = Index(startSec);
        const int count = Index(seconds);
        Reserve(first + count);
        for (int i = 0; i < count; ++i) {
            const double decay = std::exp(-6.0 * i / count);
            samples_[static_cast<std::size_t>(first + i)] += volume * decay * Noise();
        }
    }

    QByteArray Pcm() const {
        QByteArray bytes(static_cast<qsizetype>(samples_.size() * 2), '\0');
        for (std::size_t i = 0; i < samples_.size(); ++i) {
            // Mixed segments may add up to more than 1; without the clamp the value would not fit
            // 16 bits.
            const double clipped = std::clamp(samples_[i], -1.0, 1.0);
            const auto value = static_cast<std::int16_t>(std::lround(clipped * 32767.0));
            qToLittleEndian(value, bytes.data() + 2 * i);
        }
        return bytes;
    }

private:
    static int Index(double seconds) { return static_cast<int>(std::lround(seconds * Rate)); }

    static double Envelope(int i, int count) {
        // The attack lasts 5 ms (110 samples at 22050 a second) or a tenth of a shorter tone.
        // Below ten samples it is 0, and the division by it is never reached.
        const int attack = std::min(count / 10, static_cast<int>(Rate * 0.005));
        if (i < attack) {
            return i / static_cast<double>(attack);
        }
        return std::exp(-3.0 * (i - attack) / static_cast<double>(count));
    }

    // A fixed little generator, so that every run makes the same sound.
    double Noise() {
        seed_ = seed_ * 1664525u + 1013904223u;
        // The upper 24 bits divided by 2^23 give 0 to just under 2, hence noise from -1 to just
        // under 1.
        return static_cast<double>(seed_ >> 8) / static_cast<double>(1u << 23) - 1.0;
    }

    void Reserve(int size) {
        if (samples_.size() < static_cast<std::size_t>(size)) {
            samples_.resize(static_cast<std::size_t>(size), 0.0);
        }
    }

    std::vector<double> samples_;
    std::uint32_t seed_ = 12345u;
};

// The result sounds start after the throw's own sound, which plays with them.
constexpr double AfterThrow = 0.16;

} // namespace

QByteArray SynthesizeSound(TSound sound) {
    TSoundBuilder b;
    switch (sound) {
    case TSound::Throw:
        // Snaps of 20 ms start 28 ms apart; the last ends at 0.132 s, before AfterThrow.
        for (int k = 0; k < 5; ++k) {
            b.Snap(0.028 * k, 0.02, 0.5);
        }
        break;
    case TSound::ScoringThrow:
        b.Tone(AfterThrow, 0.09, 660, 660, 0.35);
        b.Tone(AfterThrow + 0.09, 0.14, 880, 880, 0.35);
        break;
    case TSound::ZeroThrow:
        b.Tone(AfterThrow, 0.3, 330, 150, 0.4);
        break;
    case TSound::Bank:
        b.Tone(0.0, 0.06, 1320, 1320, 0.25);
        b.Tone(0.0, 0.06, 1980, 1980, 0.15);
        b.Tone(0.06, 0.2, 1760, 1760, 0.3);
        break;
    case TSound::Overtaken:
        b.Tone(0.0, 0.14, 233, 233, 0.4);
        b.Tone(0.14, 0.22, 185, 175, 0.4);
        break;
    case TSound::Win:
        b.Tone(0.0, 0.1, 523.25, 523.25, 0.35);
        b.Tone(0.1, 0.1, 659.25, 659.25, 0.35);
        b.Tone(0.2, 0.1, 783.99, 783.99, 0.35);
        b.Tone(0.3, 0.35, 1046.5, 1046.5, 0.35);
        break;
    }
    return b.Pcm();
}
