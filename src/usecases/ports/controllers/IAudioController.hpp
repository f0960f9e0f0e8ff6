#pragma once
// The volume sliders of the settings screen.

#include <utility>

#include "rx/Observable.hpp"

namespace vt {

class IAudioController {
public:
    virtual ~IAudioController() = default;
    // The music or effects slider moved (0 to 1).
    virtual rx::Observable<float> BgmVolumeObservable() const = 0;
    virtual rx::Observable<float> SeVolumeObservable() const = 0;
    // The player confirmed the settings: (music volume, effects volume).
    virtual rx::Observable<std::pair<float, float>> DecidedObservable() const = 0;
};

}  // namespace vt
