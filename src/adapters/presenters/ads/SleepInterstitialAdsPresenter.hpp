#pragma once
// The interstitial advert slot of the advert that may follow a night's sleep (in 3 nights out of
// 10, the sleep rules decide). It differs from its twin only in the advert unit it loads; the work
// is InterstitialAdvert's. One instance in the Common scene; disposed with the scene's container.

#include <string>

#include "adapters/presenters/ads/InterstitialAdvert.hpp"
#include "di/Lifecycle.hpp"
#include "usecases/ports/presenters/ISleepInterstitialAdsPresenter.hpp"

namespace vt {

class SleepInterstitialAdsPresenter final : public ISleepInterstitialAdsPresenter,
                                            public di::IDisposable {
public:
    SleepInterstitialAdsPresenter(ads::IAdsSdk& sdk, tasks::FrameScheduler& scheduler,
                                  std::string adUnitId)
        : _advert(sdk, scheduler, std::move(adUnitId)) {}

    rx::Observable<bool> MuteObservable() const override { return _advert.MuteObservable(); }
    tasks::Task<> ShowAdAsync() override { return _advert.ShowAdAsync(); }
    void Dispose() override { _advert.Dispose(); }

private:
    InterstitialAdvert _advert;
};

}  // namespace vt
