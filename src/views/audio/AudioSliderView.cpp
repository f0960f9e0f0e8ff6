#include "views/audio/AudioSliderView.hpp"

#include "scenario/ScenarioEngine.hpp"
#include "ui/widgets/Slider.hpp"

namespace vt {

void AudioSliderView::Construct(std::shared_ptr<scenario::ScenarioEngine> soundManager) {
    _soundManager = std::move(soundManager);
}

void AudioSliderView::SetBgmVolume(float volume) {
    if (ui::Slider* slider = _bgmSlider.Get()) {
        slider->SetValue(volume, false);
    }
    if (_soundManager) {
        _soundManager->SetVolume(scenario::SoundChannel::Music, volume);
    }
}

void AudioSliderView::SetSeVolume(float volume) {
    if (ui::Slider* slider = _seSlider.Get()) {
        slider->SetValue(volume, false);
    }
    if (_soundManager) {
        _soundManager->SetVolume(scenario::SoundChannel::Effect, volume);
        _soundManager->SetVolume(scenario::SoundChannel::Ambience, volume);
    }
}

void AudioSliderView::Describe(engine::ComponentType<AudioSliderView>& type) {
    type.Exposes<IAudioSliderView>()
        .Field("bgmSlider", &AudioSliderView::_bgmSlider)
        .Field("seSlider", &AudioSliderView::_seSlider)
        .Inject<&AudioSliderView::Construct>();
}

}  // namespace vt
