/*
 * Sends each volume two ways: to a slider, if one can be found, and to the scenario engine, if one
 * was injected. The two ways are independent, so a missing slider does not stop the sound from
 * changing. The slider is looked up again on each call.
 */
#include "views/audio/AudioSliderView.hpp"

#include "adapters/devices/IVolumeSliders.hpp"
#include "log/Log.hpp"
#include "scenario/ScenarioEngine.hpp"
#include "ui/widgets/Slider.hpp"

namespace vt {

void AudioSliderView::Construct(std::shared_ptr<scenario::ScenarioEngine> soundManager,
                                std::vector<std::shared_ptr<IVolumeSliders>> settingsSliders) {
    _soundManager = std::move(soundManager);
    // Only the first provider is used; an empty list leaves the fallback unset.
    if (!settingsSliders.empty()) {
        _settingsSliders = std::move(settingsSliders.front());
    }
    // Warns as soon as one of the two sliders has nowhere to be shown, even if the scene names the
    // other.
    if ((!_bgmSlider || !_seSlider) && !_settingsSliders) {
        log::Warning("AudioSliderView: no volume sliders to show on; the volumes are heard but not shown");
    }
}

ui::Slider* AudioSliderView::BgmSlider() const {
    // Each slider is chosen separately, so one may come from this scene and the other from the
    // settings screen.
    if (_bgmSlider) {
        return _bgmSlider.Get();
    }
    return _settingsSliders ? _settingsSliders->BgmSlider() : nullptr;
}

ui::Slider* AudioSliderView::SeSlider() const {
    if (_seSlider) {
        return _seSlider.Get();
    }
    return _settingsSliders ? _settingsSliders->SeSlider() : nullptr;
}

void AudioSliderView::SetBgmVolume(float volume) {
    if (ui::Slider* slider = BgmSlider()) {
        slider->SetValue(volume, false);
    }
    if (_soundManager) {
        _soundManager->SetVolume(scenario::SoundChannel::Music, volume);
    }
}

void AudioSliderView::SetSeVolume(float volume) {
    if (ui::Slider* slider = SeSlider()) {
        slider->SetValue(volume, false);
    }
    if (_soundManager) {
        _soundManager->SetVolume(scenario::SoundChannel::Effect, volume);
        // Ambience has no slider here and follows the effects volume.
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
