#pragma once
// The three rewarded adverts (extra auto-save slot, condition reveal, weather
// change), as far as the sound is concerned.

#include "rx/Observable.hpp"

namespace vt {

class IRewardAdsPresenter {
public:
    virtual ~IRewardAdsPresenter() = default;
    // True while any of the rewarded adverts plays, false after.
    virtual rx::Observable<bool> MuteObservable() const = 0;
};

}  // namespace vt
