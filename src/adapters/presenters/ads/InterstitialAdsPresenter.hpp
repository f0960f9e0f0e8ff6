#pragma once
// The presenter of one interstitial advert slot, for either of the rules' two
// ports: the advert that may follow a night's sleep and the one that may come
// before an event replayed from the event list. The two differ only in the port
// they serve and the advert unit they load; the work is InterstitialAdvert's.
// One instance of each in the Common scene; disposed with the scene's container.

#include <string>
#include <utility>

#include "adapters/presenters/ads/InterstitialAdvert.hpp"
#include "di/Lifecycle.hpp"

namespace vt {

template <class Port>
class InterstitialAdsPresenter final : public Port, public di::IDisposable {
public:
    InterstitialAdsPresenter(ads::IAdsSdk& sdk, tasks::FrameScheduler& scheduler,
                             std::string adUnitId)
        : _advert(sdk, scheduler, std::move(adUnitId)) {}

    rx::Observable<bool> MuteObservable() const override { return _advert.MuteObservable(); }
    tasks::Task<> ShowAdAsync() override { return _advert.ShowAdAsync(); }
    void Dispose() override { _advert.Dispose(); }

private:
    InterstitialAdvert _advert;
};

}  // namespace vt
