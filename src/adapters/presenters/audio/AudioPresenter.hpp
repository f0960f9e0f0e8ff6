#pragma once
// Turns the audio rules' requests into calls on the music player, the
// sound-effect player and the volume sliders, and linear volumes (0 to 1) into
// mixer levels: 20 × log10(volume), with -96 dB for silence. Stopping the music
// fades it out over three seconds. One instance in the Scenario scene.

#include <memory>

#include "adapters/presenters/audio/IAudioSliderView.hpp"
#include "adapters/presenters/audio/IBgmPlayer.hpp"
#include "adapters/presenters/audio/ISePlayer.hpp"
#include "usecases/ports/presenters/IAudioPresenter.hpp"

namespace vt {

class AudioPresenter final : public IAudioPresenter {
public:
    static constexpr float SilentDecibel = -96.0F;
    static constexpr float StopFadeMilliseconds = 3000.0F;

    AudioPresenter(std::shared_ptr<IAudioSliderView> audioSliderView,
                   std::shared_ptr<IBgmPlayer> bgmPlayer, std::shared_ptr<ISePlayer> sePlayer);

    // The mixer level of a linear volume; volumes outside 0 to 1 are clamped.
    static float ConvertToDecibel(float volume);

    tasks::Task<> PlayDailyBgmAsync() override { return _bgmPlayer->PlayDailyBgmAsync(); }
    tasks::Task<> PlaySeAsync(SeTitle se) override { return _sePlayer->PlaySeAsync(se); }
    tasks::Task<> StopBgmAsync() override { return _bgmPlayer->StopBgmAsync(StopFadeMilliseconds); }
    tasks::Task<> PlayBgmAsync(BgmTitle bgm) override { return _bgmPlayer->PlayBgmAsync(bgm); }
    void SetBgmVolume(float volume) override;
    void SetSeVolume(float volume) override;
    void MuteAudioAsync() override { _bgmPlayer->MuteAll(); }
    void UnmuteAudio() override { _bgmPlayer->UnmuteAll(); }

private:
    std::shared_ptr<IAudioSliderView> _audioSliderView;
    std::shared_ptr<IBgmPlayer> _bgmPlayer;
    std::shared_ptr<ISePlayer> _sePlayer;
};

}  // namespace vt
