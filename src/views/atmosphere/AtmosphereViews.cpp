/*
 * Ties each atmosphere view class to its string in the registry; scene files refer to the views by
 * these strings, so a rename here needs the same change there.
 */
#include "views/atmosphere/AtmosphereViews.hpp"

#include "engine/core/ComponentRegistry.hpp"
#include "views/atmosphere/AtmosphereView.hpp"
#include "views/atmosphere/DiningTableView.hpp"
#include "views/atmosphere/FoodView.hpp"
#include "views/atmosphere/WeatherView.hpp"

namespace vt {

void RegisterAtmosphereViews(engine::ComponentRegistry& registry) {
    registry.Register<AtmosphereView>("AtmosphereView");
    registry.Register<WeatherView>("WeatherView");
    registry.Register<FoodView>("FoodView");
    registry.Register<DiningTableView>("DiningTableView");
}

}  // namespace vt
