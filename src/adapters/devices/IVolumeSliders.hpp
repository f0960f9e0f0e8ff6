#pragma once
// The settings screen's two volume sliders, for the view that shows the
// volumes the audio rules set. The screen lives in the Common scene and the
// audio views in the Scenario scene, whose objects cannot name another
// scene's, so the screen's sound panel hands its sliders over by this port,
// which the Scenario scene resolves from Common. A slider that is gone, or was
// never set in the scene, is null.

namespace vt::ui {
class Slider;
}

namespace vt {

class IVolumeSliders {
public:
    virtual ~IVolumeSliders() = default;
    virtual ui::Slider* BgmSlider() const = 0;
    virtual ui::Slider* SeSlider() const = 0;
};

}  // namespace vt
