#pragma once
// The rewarded advert that changes the day's weather, asked for by a scenario
// (the weather command with "Ad"). While it plays the game is paused and
// silent. Watched to its reward, the scenario engine plays
// "ChangeWeatherSuccess" and the weather rules change today's weather; closing
// the advert lets the paused scenario go on and loads a fresh advert. With no
// advert loaded, or one that fails to show, the running scenario ends,
// "ChangeWeatherFail" plays with the game paused, then play and sound resume
// and a fresh advert is asked for. The weather labels are the scripts'.

#include <memory>
#include <string>

#include "adapters/presenters/ads/IWeatherChangeRewardAdView.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/ComponentType.hpp"
#include "rx/Subject.hpp"

namespace vt::ads {
class IAdsSdk;
}
namespace vt::scenario {
class ScenarioEngine;
}
namespace vt::tasks {
class FrameScheduler;
}

namespace vt {

class RewardedAdvert;

class WeatherChangeRewardAdView final : public engine::Component, public IWeatherChangeRewardAdView {
public:
    static constexpr const char* SuccessLabel = "ChangeWeatherSuccess";
    static constexpr const char* FailLabel = "ChangeWeatherFail";

    WeatherChangeRewardAdView();
    ~WeatherChangeRewardAdView() override;

    void Construct(std::shared_ptr<ads::IAdsSdk> sdk, tasks::FrameScheduler& scheduler,
                   std::shared_ptr<scenario::ScenarioEngine> scenarioEngine);

    tasks::Task<> ShowAsync() override;
    void LoadAd(const std::string& adUnitId) override;
    rx::Observable<rx::Unit> ShowAdObservable() const override { return _showAd.AsObservable(); }
    rx::Observable<bool> MuteObservable() const override;
    rx::Observable<bool> PauseObservable() const override { return _pause.AsObservable(); }

    static void Describe(engine::ComponentType<WeatherChangeRewardAdView>& type);

protected:
    void OnDestroy() override;

private:
    tasks::Task<> SuccessAsync();
    tasks::Task<> FailureAsync();
    tasks::Task<> WaitScenarioEndAsync();

    std::shared_ptr<ads::IAdsSdk> _sdk;
    std::shared_ptr<scenario::ScenarioEngine> _scenarioEngine;
    std::unique_ptr<RewardedAdvert> _rewardedAd;
    rx::Subject<rx::Unit> _showAd;
    rx::Subject<bool> _mute;
    rx::Subject<bool> _pause;
    rx::Observable<bool> _muteObservable;
    std::string _adUnitId;
};

}  // namespace vt
