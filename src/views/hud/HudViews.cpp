/*
 * Ties each HUD component class to a name in the given registry. The strings are what scene files
 * refer to, so a class can be renamed freely, but changing its string breaks the scenes that use
 * it.
 */
#include "views/hud/HudViews.hpp"

#include "engine/core/ComponentRegistry.hpp"
#include "views/hud/ClockView.hpp"
#include "views/hud/HpView.hpp"
#include "views/hud/InformationView.hpp"
#include "views/hud/MonthDisplayView.hpp"
#include "views/hud/SideMenuView.hpp"
#include "views/hud/TouchPadView.hpp"
#include "views/hud/WeatherIconView.hpp"

namespace vt {

void RegisterHudViews(engine::ComponentRegistry& registry) {
    registry.Register<ClockView>("ClockView");
    registry.Register<HpView>("HpView");
    registry.Register<InformationView>("InformationView");
    registry.Register<MonthDisplayView>("MonthDisplayView");
    registry.Register<WeatherIconView>("WeatherIconView");
    registry.Register<SideMenuView>("SideMenuView");
    registry.Register<TouchPadView>("TouchPadView");
}

}  // namespace vt
