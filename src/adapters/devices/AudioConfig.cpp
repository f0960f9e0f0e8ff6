/*
 * Forwards each slider's changes to that slider's own stream, and on close reads both sliders
 * afresh and publishes them as one pair, BGM first and SE second.
 */
#include "adapters/devices/AudioConfig.hpp"

#include "log/Log.hpp"

namespace vt {

namespace {

float ValueOf(const engine::ComponentHandle<ui::Slider>& slider) {
    return slider ? slider->Value() : 0.0F;
}

}  // namespace

void AudioConfig::OnStart() {
    if (!bgmSlider || !seSlider) {
        log::Warning("AudioConfig: a volume slider is missing; its volume stays silent");
    }
    // Each slider is wired on its own, so one that is missing leaves the other working; on close
    // the missing one is reported as 0.
    if (auto* slider = bgmSlider.Get()) {
        slider->OnValueChangedObservable()
            .Subscribe([this](float volume) { _bgmVolumeSubject.OnNext(volume); })
            .AddTo(Disposables());
    }
    if (auto* slider = seSlider.Get()) {
        slider->OnValueChangedObservable()
            .Subscribe([this](float volume) { _seVolumeSubject.OnNext(volume); })
            .AddTo(Disposables());
    }
}

void AudioConfig::OnClose() {
    _decidedSubject.OnNext({ValueOf(bgmSlider), ValueOf(seSlider)});
}

}  // namespace vt
