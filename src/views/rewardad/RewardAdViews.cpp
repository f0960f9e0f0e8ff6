/*
 * Adds the four rewarded-advert components to the registry, each under a string equal to its class
 * name; scene files use these strings, so renaming a class must leave its string here unchanged.
 */
#include "views/rewardad/RewardAdViews.hpp"

#include "engine/core/ComponentRegistry.hpp"
#include "views/rewardad/AutoSaveRewardAdButton.hpp"
#include "views/rewardad/AutoSaveRewardAdView.hpp"
#include "views/rewardad/EventCondRewardAdView.hpp"
#include "views/rewardad/WeatherChangeRewardAdView.hpp"

namespace vt {

void RegisterRewardAdViews(engine::ComponentRegistry& registry) {
    registry.Register<AutoSaveRewardAdButton>("AutoSaveRewardAdButton");
    registry.Register<AutoSaveRewardAdView>("AutoSaveRewardAdView");
    registry.Register<EventCondRewardAdView>("EventCondRewardAdView");
    registry.Register<WeatherChangeRewardAdView>("WeatherChangeRewardAdView");
}

}  // namespace vt
