#pragma once
// The holder of the scenario command "Weather", which sets the weather of today
// or tomorrow, or offers the weather-change advert.

#include <utility>

#include "domain/GameDate.hpp"
#include "domain/Weather.hpp"
#include "rx/Observable.hpp"
#include "rx/Unit.hpp"

namespace vt {

class ICommandChangeWeather {
public:
    virtual ~ICommandChangeWeather() = default;
    // Set the weather of that day: the scenario parameter "date" for "Today",
    // one day later for "Tomorrow".
    virtual rx::Observable<std::pair<Weather, GameDate>> WeatherObservable() const = 0;
    // Offer the weather-change advert (first argument "Ad").
    virtual rx::Observable<rx::Unit> WeatherAdObservable() const = 0;
};

}  // namespace vt
