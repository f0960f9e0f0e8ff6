#pragma once
// Registers the free-play overlay's component types under the names scene
// files use: ClockView, HpView, InformationView, MonthDisplayView,
// WeatherIconView, SideMenuView, TouchPadView.

namespace vt::engine {
class ComponentRegistry;
}

namespace vt {

void RegisterHudViews(engine::ComponentRegistry& registry);

}  // namespace vt
