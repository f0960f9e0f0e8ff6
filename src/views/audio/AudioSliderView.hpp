#pragma once
// The music and effects sliders of the settings screen. It shows the volumes
// the audio rules pass (0 to 1) without reporting them back as a move of the
// player's, and hands them to the scenario engine's own sounds: the music
// volume as its music, the effects volume as its effects and ambience.

#include <memory>

#include "adapters/presenters/audio/IAudioSliderView.hpp"
#include "engine/core/ComponentHandle.hpp"
#include "engine/core/ComponentType.hpp"

namespace vt::scenario {
class ScenarioEngine;
}

namespace vt::ui {
class Slider;
}

namespace vt {

class AudioSliderView final : public engine::Component, public IAudioSliderView {
public:
    void SetBgmVolume(float volume) override;
    void SetSeVolume(float volume) override;

    void Construct(std::shared_ptr<scenario::ScenarioEngine> soundManager);

    static void Describe(engine::ComponentType<AudioSliderView>& type);

private:
    engine::ComponentHandle<ui::Slider> _bgmSlider;
    engine::ComponentHandle<ui::Slider> _seSlider;
    std::shared_ptr<scenario::ScenarioEngine> _soundManager;
};

}  // namespace vt
