/*
 * Publishes the weather paired with its day, and advert requests without a value.
 */
#include "usecases/ports/commands/CommandChangeWeather.hpp"

namespace vt {

void CommandChangeWeather::SetWeather(Weather weather, GameDate date) {
    _weatherSubject.OnNext({weather, date});
}

void CommandChangeWeather::PlayAd() {
    _weatherAdSubject.OnNext();
}

}  // namespace vt
