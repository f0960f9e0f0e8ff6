#pragma once
// Starts the advert SDK and, once it reports that it is ready (whatever its
// adapters say), asks the three rewarded advert views to load their adverts:
// the automatic save slot, the event condition and the weather, in that order.
// From then on each view keeps its own advert loaded. Their mute requests are
// merged into one stream for the audio rules.
//
// The SDK's ready answer may come on a thread of its own; it is handed to the
// main thread before anything else (MainThreadRelay). An SDK that never
// answers leaves every rewarded advert unloaded: the views keep their buttons
// off and the weather advert takes its failure path.
//
// One instance in the Scenario scene for the whole run. Main thread only.

#include <memory>
#include <string>

#include "adapters/presenters/ads/IAutoSaveRewardAdView.hpp"
#include "adapters/presenters/ads/IEventCondRewardAdView.hpp"
#include "adapters/presenters/ads/IWeatherChangeRewardAdView.hpp"
#include "ads/IAdsSdk.hpp"
#include "ads/MainThreadRelay.hpp"
#include "di/Lifecycle.hpp"
#include "rx/CompositeDisposable.hpp"
#include "tasks/MainThreadQueue.hpp"
#include "usecases/ports/presenters/IRewardAdsPresenter.hpp"

namespace vt {

// The advert units of the three rewarded adverts (settings of the build).
struct RewardAdUnitIds {
    std::string AutoSave;
    std::string EventCondition;
    std::string WeatherChange;
};

class RewardAdsPresenter final : public IRewardAdsPresenter, public di::IDisposable {
public:
    RewardAdsPresenter(ads::IAdsSdk& sdk, tasks::MainThreadQueue& mainThread,
                       std::shared_ptr<IAutoSaveRewardAdView> adView,
                       std::shared_ptr<IEventCondRewardAdView> eventCondRewardAdView,
                       std::shared_ptr<IWeatherChangeRewardAdView> weatherChangeRewardAdView,
                       RewardAdUnitIds adUnitIds);
    ~RewardAdsPresenter() override;
    RewardAdsPresenter(const RewardAdsPresenter&) = delete;
    RewardAdsPresenter& operator=(const RewardAdsPresenter&) = delete;

    rx::Observable<bool> MuteObservable() const override { return _muteObservable; }
    // Whether the SDK has answered and the three loads were started.
    bool AdvertsRequested() const { return _requested; }
    void Dispose() override;

private:
    void LoadAll();

    rx::CompositeDisposable _disposable;
    rx::Observable<bool> _muteObservable;
    std::shared_ptr<IAutoSaveRewardAdView> _adView;
    std::shared_ptr<IEventCondRewardAdView> _eventCondRewardAdView;
    std::shared_ptr<IWeatherChangeRewardAdView> _weatherChangeRewardAdView;
    const RewardAdUnitIds _adUnitIds;
    bool _requested = false;
    ads::MainThreadRelay _relay;
};

}  // namespace vt
