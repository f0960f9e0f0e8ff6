#pragma once
// The rewarded advert that changes the day's weather.

#include "rx/Observable.hpp"
#include "rx/Unit.hpp"
#include "tasks/Task.hpp"

namespace vt {

class IWeatherChangePresenter {
public:
    virtual ~IWeatherChangePresenter() = default;
    // One signal for each reward of the advert.
    virtual rx::Observable<rx::Unit> CompletedObservable() const = 0;
    // True while the advert holds the screen, false when it lets go.
    virtual rx::Observable<bool> PauseObservable() const = 0;
    // Offers the advert; completes when the offer is closed. The reward arrives
    // through `CompletedObservable`.
    virtual tasks::Task<> PlayAdAsync() = 0;
};

}  // namespace vt
