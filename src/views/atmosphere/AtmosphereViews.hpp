#pragma once
// Registers the room dressing's views under the names scene files use:
// AtmosphereView, WeatherView, FoodView, DiningTableView.

namespace vt::engine {
class ComponentRegistry;
}

namespace vt {

void RegisterAtmosphereViews(engine::ComponentRegistry& registry);

}  // namespace vt
