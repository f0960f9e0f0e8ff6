#pragma once
// The interstitial advert that may come before an event replayed from the
// event list.

#include "rx/Observable.hpp"
#include "tasks/Task.hpp"

namespace vt {

class IEventListInterstitialAdsPresenter {
public:
    virtual ~IEventListInterstitialAdsPresenter() = default;
    // True while the advert plays, false after.
    virtual rx::Observable<bool> MuteObservable() const = 0;
    // Shows the advert; completes when it has closed, or at once without an
    // advert when none is ready.
    virtual tasks::Task<> ShowAdAsync() = 0;
};

}  // namespace vt
