/*
 * Holds back the advert loads until the SDK answers its initialisation: the constructor registers
 * a relayed callback, and that callback runs LoadAll, which acts only once.
 */
#include "adapters/presenters/ads/RewardAdsPresenter.hpp"

#include <functional>

namespace vt {

// Members initialise in the order the class declares them, so the merge reads the three view
// pointers before the later initialisers move them out and leave them null.
RewardAdsPresenter::RewardAdsPresenter(
    ads::IAdsSdk& sdk, tasks::MainThreadQueue& mainThread,
    std::shared_ptr<IAutoSaveRewardAdView> adView,
    std::shared_ptr<IEventCondRewardAdView> eventCondRewardAdView,
    std::shared_ptr<IWeatherChangeRewardAdView> weatherChangeRewardAdView,
    RewardAdUnitIds adUnitIds)
    : _muteObservable(rx::Merge(adView->MuteObservable(), eventCondRewardAdView->MuteObservable(),
                                weatherChangeRewardAdView->MuteObservable())),
      _adView(std::move(adView)),
      _eventCondRewardAdView(std::move(eventCondRewardAdView)),
      _weatherChangeRewardAdView(std::move(weatherChangeRewardAdView)),
      _adUnitIds(std::move(adUnitIds)),
      _relay(mainThread) {
    sdk.Initialize(_relay.Post(std::function<void(const ads::InitializationStatus&)>(
        [this](const ads::InitializationStatus&) { LoadAll(); })));
}

RewardAdsPresenter::~RewardAdsPresenter() {
    Dispose();
}

void RewardAdsPresenter::Dispose() {
    _relay.Revoke();
    _disposable.Dispose();
}

void RewardAdsPresenter::LoadAll() {
    if (_requested) {
        return;
    }
    // Set before the loads, so a second ready answer finds it true and starts nothing.
    _requested = true;
    _adView->LoadAd(_adUnitIds.AutoSave);
    _eventCondRewardAdView->LoadAd(_adUnitIds.EventCondition);
    _weatherChangeRewardAdView->LoadAd(_adUnitIds.WeatherChange);
}

}  // namespace vt
