/*
 * Runs a rewarded advert on behalf of a scenario and turns each outcome into a step of the
 * scenario engine. ShowAsync signals mute and pause, then shows the advert or, with none loaded,
 * goes straight to FailureAsync. After a showing, the advert's handlers choose between Resume,
 * SuccessAsync and FailureAsync. Both of those coroutines start a script label and hold the pause
 * until the engine reports the scenario's end.
 */
#include "views/rewardad/WeatherChangeRewardAdView.hpp"

#include <utility>

#include "adapters/presenters/ads/RewardedAdvert.hpp"
#include "engine/core/EngineServices.hpp"
#include "scenario/ScenarioEngine.hpp"
#include "tasks/Awaiters.hpp"

namespace vt {

WeatherChangeRewardAdView::WeatherChangeRewardAdView() = default;
WeatherChangeRewardAdView::~WeatherChangeRewardAdView() = default;

void WeatherChangeRewardAdView::Construct(std::shared_ptr<ads::IAdsSdk> sdk, tasks::FrameScheduler& scheduler,
                                          std::shared_ptr<scenario::ScenarioEngine> scenarioEngine) {
    _sdk = std::move(sdk);
    _scenarioEngine = std::move(scenarioEngine);
    RewardedAdvert::Handlers handlers;
    handlers.Closed = [this] { _scenarioEngine->Resume(); };
    handlers.FailedToShow = [this](const ads::AdError&) { FailureAsync().Forget(); };
    handlers.EarnedReward = [this](const ads::Reward&) { SuccessAsync().Forget(); };
    _rewardedAd = std::make_unique<RewardedAdvert>(*_sdk, scheduler, std::move(handlers));
    // Needs the advert to exist already. Listeners hear this view's own mute signal and the
    // advert's through one stream.
    _muteObservable = _mute.AsObservable().Merge(_rewardedAd->MuteObservable());
}

rx::Observable<bool> WeatherChangeRewardAdView::MuteObservable() const {
    return _muteObservable;
}

void WeatherChangeRewardAdView::LoadAd(const std::string& adUnitId) {
    // Kept so that FailureAsync can ask for another advert with the same id.
    _adUnitId = adUnitId;
    if (_rewardedAd) {
        _rewardedAd->LoadAd(adUnitId);
    }
}

tasks::Task<> WeatherChangeRewardAdView::ShowAsync() {
    auto self = Self<WeatherChangeRewardAdView>();
    // Sent before the load check, so the failure path also starts silent and paused; FailureAsync
    // lifts both at its end.
    _mute.OnNext(true);
    _pause.OnNext(true);
    if (_rewardedAd && _rewardedAd->IsLoaded()) {
        _rewardedAd->Show();
        co_return;
    }
    tasks::Task<> failure = FailureAsync();
    co_await failure;
}

tasks::Task<> WeatherChangeRewardAdView::WaitScenarioEndAsync() {
    auto ended = [engine = _scenarioEngine] { return engine->IsEndOfScenario(); };
    co_await tasks::WaitUntil(Services().Scheduler(), ended, DestroyToken());
}

tasks::Task<> WeatherChangeRewardAdView::SuccessAsync() {
    auto self = Self<WeatherChangeRewardAdView>();
    _pause.OnNext(true);
    _scenarioEngine->PlayFromLabel(SuccessLabel);
    // Published right after the success label starts, so listeners act before the wait below and
    // before the pause is lifted.
    _showAd.OnNext(rx::Unit{});
    tasks::Task<> ended = WaitScenarioEndAsync();
    co_await ended;
    _pause.OnNext(false);
}

tasks::Task<> WeatherChangeRewardAdView::FailureAsync() {
    auto self = Self<WeatherChangeRewardAdView>();
    _scenarioEngine->EndScenario();
    // The interrupted scenario has to be over before the fail label starts; the second wait then
    // covers the fail script itself.
    tasks::Task<> ended = WaitScenarioEndAsync();
    co_await ended;
    _pause.OnNext(true);
    _scenarioEngine->PlayFromLabel(FailLabel);
    tasks::Task<> failed = WaitScenarioEndAsync();
    co_await failed;
    _pause.OnNext(false);
    _mute.OnNext(false);
    // If the failure came before LoadAd supplied an id, the string is still empty and the reload
    // waits for one.
    auto known = [this] { return !_adUnitId.empty(); };
    co_await tasks::WaitUntil(Services().Scheduler(), known, DestroyToken());
    _rewardedAd->LoadAd(_adUnitId);
}

void WeatherChangeRewardAdView::OnDestroy() {
    if (_rewardedAd) {
        _rewardedAd->Dispose();
    }
}

void WeatherChangeRewardAdView::Describe(engine::ComponentType<WeatherChangeRewardAdView>& type) {
    type.Exposes<IWeatherChangeRewardAdView>().Inject<&WeatherChangeRewardAdView::Construct>();
}

}  // namespace vt
