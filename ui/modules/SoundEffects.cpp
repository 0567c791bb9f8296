#include "ui/modules/SoundEffects.h"

#include "platform/AppErrorBox.h"
#include "platform/OwnModule.h"
#include "ui/modules/sound/SoundModuleInterface.h"
#include "ui/text/AppText.h"

#include <utility>

namespace {

// Opens the sound module on the first sound and hands every sound to the module's player; Qt
// Multimedia and the audio libraries behind it thus stay out of the program's start-up.
class TModuleSoundPlayer : public ISoundPlayer {
public:
    TModuleSoundPlayer(std::string moduleFile, std::function<void(const QString&)> report)
        : module_(std::move(moduleFile), JORVALEN_SOUND_VERSION_SYMBOL,
                  JORVALEN_SOUND_INTERFACE_VERSION),
          report_(std::move(report)) {}

    void Play(TSound sound) override {
        if (!tried_) {
            tried_ = true;
            auto make = reinterpret_cast<TMakeSoundPlayerFn>(
                module_.Function(JORVALEN_SOUND_PLAYER_SYMBOL));
            if (make != nullptr) {
                player_.reset(make());
            } else if (report_) {
                report_(NoSoundText(module_.Problem()));
            }
        }
        if (player_) {
            player_->Play(sound);
        }
    }

private:
    TOwnModule module_;
    std::function<void(const QString&)> report_;
    bool tried_ = false;
    std::unique_ptr<ISoundPlayer> player_;
};

} // namespace

std::unique_ptr<ISoundPlayer> MakeModuleSoundPlayer(std::string moduleFile,
                                                    std::function<void(const QString&)> report) {
    return std::make_unique<TModuleSoundPlayer>(std::move(moduleFile), std::move(report));
}

std::unique_ptr<ISoundPlayer> MakeAudioPlayer() {
    return MakeModuleSoundPlayer(SoundModuleName, &ShowAppError);
}
