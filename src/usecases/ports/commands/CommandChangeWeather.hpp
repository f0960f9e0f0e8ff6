#pragma once
// The one holder of "Weather", shared for the whole run by the scenario command
// and the weather rules.

#include <utility>

#include "rx/Subject.hpp"
#include "usecases/ports/commands/ICommandChangeWeather.hpp"

namespace vt {

class CommandChangeWeather : public ICommandChangeWeather {
public:
    rx::Observable<std::pair<Weather, GameDate>> WeatherObservable() const override {
        return _weatherSubject.AsObservable();
    }
    rx::Observable<rx::Unit> WeatherAdObservable() const override {
        return _weatherAdSubject.AsObservable();
    }

    // The command: the weather of that day, or the advert.
    void SetWeather(Weather weather, GameDate date);
    void PlayAd();

private:
    rx::Subject<std::pair<Weather, GameDate>> _weatherSubject;
    rx::Subject<rx::Unit> _weatherAdSubject;
};

}  // namespace vt
