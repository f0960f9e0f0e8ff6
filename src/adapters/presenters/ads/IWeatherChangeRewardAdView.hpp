#pragma once
// The rewarded advert that changes the day's weather, asked for by a scenario.

#include <string>

#include "rx/Observable.hpp"
#include "rx/Unit.hpp"
#include "tasks/Task.hpp"

namespace vt {

class IWeatherChangeRewardAdView {
public:
    virtual ~IWeatherChangeRewardAdView() = default;
    // Mutes and pauses, then shows the advert when one is loaded and completes
    // at once; otherwise plays the failure scenario and completes when it ends.
    virtual tasks::Task<> ShowAsync() = 0;
    virtual void LoadAd(const std::string& adUnitId) = 0;
    // One value for each reward earned.
    virtual rx::Observable<rx::Unit> ShowAdObservable() const = 0;
    virtual rx::Observable<bool> MuteObservable() const = 0;
    // True when the game must pause, false when it may go on.
    virtual rx::Observable<bool> PauseObservable() const = 0;
};

}  // namespace vt
