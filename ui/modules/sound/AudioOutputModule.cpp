// The sound module: the player on the machine's default audio output.
#include "ui/modules/sound/SoundModuleInterface.h"
#include "ui/modules/sound/SoundSynth.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QMediaDevices>

#include <array>
#include <optional>

#define JORVALEN_SOUND_EXPORT __attribute__((visibility("default")))

namespace {

// Each sound gets its own output for as long as it plays, so a result sound can ring over the
// throw's own; the output and its buffer go away once the sound has ended.
class TAudioPlayer : public ISoundPlayer {
public:
    void Play(TSound sound) override {
        if (!Open()) {
            return;
        }
        QByteArray& samples = samples_[static_cast<std::size_t>(sound)];
        if (samples.isEmpty()) {
            samples = SynthesizeSound(sound);
        }
        auto* sink = new QAudioSink(*device_, format_, &owner_);
        auto* buffer = new QBuffer(sink);
        buffer->setData(samples);
        buffer->open(QIODevice::ReadOnly);
        QObject::connect(sink, &QAudioSink::stateChanged, sink, [sink](QAudio::State state) {
            if (state == QAudio::IdleState || state == QAudio::StoppedState) {
                sink->deleteLater();
            }
        });
        sink->start(buffer);
    }

private:
    // The output is looked for on the first sound only; without one the player stays silent.
    bool Open() {
        if (!device_) {
            format_.setSampleRate(SoundSampleRate);
            format_.setChannelCount(1);
            format_.setSampleFormat(QAudioFormat::Int16);
            const QAudioDevice output = QMediaDevices::defaultAudioOutput();
            device_ =
                (!output.isNull() && output.isFormatSupported(format_)) ? output : QAudioDevice();
        }
        return !device_->isNull();
    }

    QObject owner_; // the outputs still playing
    std::optional<QAudioDevice> device_;
    QAudioFormat format_;
    std::array<QByteArray, 6> samples_;
};

} // namespace

extern "C" JORVALEN_SOUND_EXPORT int jorvalen_sound_interface_version() {
    return JORVALEN_SOUND_INTERFACE_VERSION;
}

extern "C" JORVALEN_SOUND_EXPORT ISoundPlayer* jorvalen_make_sound_player() {
    return new TAudioPlayer;
}
