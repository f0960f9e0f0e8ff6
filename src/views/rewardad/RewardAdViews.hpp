#pragma once
// Registers the rewarded adverts' components under the names scene files use:
// AutoSaveRewardAdButton, AutoSaveRewardAdView, EventCondRewardAdView,
// WeatherChangeRewardAdView.

namespace vt::engine {
class ComponentRegistry;
}

namespace vt {

void RegisterRewardAdViews(engine::ComponentRegistry& registry);

}  // namespace vt
