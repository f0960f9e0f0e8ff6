#pragma once
// The volume sliders of the sound settings panel.

#include <utility>

#include "rx/Observable.hpp"

namespace vt {

class IAudioDevice {
public:
    virtual ~IAudioDevice() = default;
    // Every value the music slider passes through (0 to 1).
    virtual rx::Observable<float> BgmVolumeObservable() const = 0;
    // Every value the effects slider passes through (0 to 1).
    virtual rx::Observable<float> SeVolumeObservable() const = 0;
    // The panel was closed: (music volume, effects volume) as the sliders stand.
    virtual rx::Observable<std::pair<float, float>> CloseObservable() const = 0;
};

}  // namespace vt
