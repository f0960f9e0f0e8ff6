#include "adapters/presenters/audio/AudioPresenter.hpp"

#include <algorithm>
#include <cmath>

namespace vt {

AudioPresenter::AudioPresenter(std::shared_ptr<IAudioSliderView> audioSliderView,
                               std::shared_ptr<IBgmPlayer> bgmPlayer,
                               std::shared_ptr<ISePlayer> sePlayer)
    : _audioSliderView(std::move(audioSliderView)),
      _bgmPlayer(std::move(bgmPlayer)),
      _sePlayer(std::move(sePlayer)) {}

float AudioPresenter::ConvertToDecibel(float volume) {
    // NaN counts as silence too.
    if (!(volume > 0.0F)) {
        return SilentDecibel;
    }
    return 20.0F * std::log10(std::min(volume, 1.0F));
}

void AudioPresenter::SetBgmVolume(float volume) {
    // The slider first, so the scenario engine's own music level agrees before
    // the mixer changes.
    _audioSliderView->SetBgmVolume(volume);
    _bgmPlayer->SetDecibel(ConvertToDecibel(volume));
}

void AudioPresenter::SetSeVolume(float volume) {
    _audioSliderView->SetSeVolume(volume);
    _sePlayer->SetDecibel(ConvertToDecibel(volume));
}

}  // namespace vt
