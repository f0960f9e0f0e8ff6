#pragma once
// The volume sliders of the settings screen, which also hand the volumes to
// the scenario engine's own sound manager.

namespace vt {

class IAudioSliderView {
public:
    virtual ~IAudioSliderView() = default;
    // The music volume, 0 to 1.
    virtual void SetBgmVolume(float volume) = 0;
    // The effects volume, 0 to 1, also the scenario engine's effect and ambience volume.
    virtual void SetSeVolume(float volume) = 0;
};

}  // namespace vt
