#pragma once
// The music and effects sliders of the settings screen. It shows the volumes
// the audio rules pass (0 to 1) without reporting them back as a move of the
// player's, and hands them to the scenario engine's own sounds: the music
// volume as its music, the effects volume as its effects and ambience.
//
// The view sits in the Scenario scene and the settings screen in Common: the
// sliders it shows on are its own fields when its scene names them, else the
// settings screen's, which it resolves from Common (IVolumeSliders). Without
// either the volumes are still heard, only not shown.

#include <memory>
#include <vector>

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

class IVolumeSliders;

class AudioSliderView final : public engine::Component, public IAudioSliderView {
public:
    void SetBgmVolume(float volume) override;
    void SetSeVolume(float volume) override;

    void Construct(std::shared_ptr<scenario::ScenarioEngine> soundManager,
                   std::vector<std::shared_ptr<IVolumeSliders>> settingsSliders);

    static void Describe(engine::ComponentType<AudioSliderView>& type);

private:
    ui::Slider* BgmSlider() const;
    ui::Slider* SeSlider() const;

    engine::ComponentHandle<ui::Slider> _bgmSlider;
    engine::ComponentHandle<ui::Slider> _seSlider;
    std::shared_ptr<scenario::ScenarioEngine> _soundManager;
    std::shared_ptr<IVolumeSliders> _settingsSliders;
};

}  // namespace vt
