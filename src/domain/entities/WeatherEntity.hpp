#pragma once
// Today's and tomorrow's weather. Today's decides where the characters stand,
// which events may fire, what the deck shows outside and what the HUD shows;
// tomorrow's is drawn a day ahead so that it can be saved and changed by the
// scenarios. At each date change the rules call `UpdateDay`: today takes the
// weather drawn the day before, and the day after is drawn. One shared instance
// lives for the whole run.
//
// `TodayWeatherObservable` carries today's weather on every change of either
// field (a changed tomorrow republishes today's, so the save record's weather
// history picks up both). It replays nothing: a new subscriber reads
// `TodayWeather()` for the current value.
//
// The draws come from an injected random source, so tests and reproducible runs
// get the same weather every time. Main thread only.

#include <cstdint>
#include <memory>

#include "domain/GameDate.hpp"
#include "domain/IRandomSource.hpp"
#include "domain/IReloadable.hpp"
#include "domain/Weather.hpp"
#include "rx/Observable.hpp"
#include "rx/Subject.hpp"

namespace vt {

class WeatherEntity final : public IReloadable {
public:
    // The draw takes a whole number from 0 to 9; above this one it is sunny.
    static constexpr std::int32_t DrawCount = 10;
    static constexpr std::int32_t LastOvercastDraw = 2;

    // Sunny today and tomorrow. A null source draws from a RandomSource seeded
    // from the device's entropy.
    explicit WeatherEntity(std::shared_ptr<IRandomSource> random = nullptr);
    // The given weathers: the source of a reload (a slot, a replayed event, the
    // debug console).
    WeatherEntity(Weather today, Weather tomorrow, std::shared_ptr<IRandomSource> random = nullptr);
    WeatherEntity(const WeatherEntity&) = delete;
    WeatherEntity& operator=(const WeatherEntity&) = delete;

    Weather TodayWeather() const { return _todayWeather; }
    Weather TomorrowWeather() const { return _tomorrowWeather; }
    rx::Observable<Weather> TodayWeatherObservable() const {
        return _todayWeatherSubject.AsObservable();
    }

    // The date has become `gameDate`: today takes tomorrow's weather, tomorrow is
    // drawn for the day after `gameDate`, and today's weather is published.
    void UpdateDay(GameDate gameDate);
    // The weather drawn for the day after `today`. One number is drawn on every
    // call, whatever the month: Minaduki (the rainy season) is always rainy;
    // otherwise 7 chances in 10 sunny, else snowy in winter and rainy the rest
    // of the year.
    static Weather SetWeatherAtRandom(GameDate today, IRandomSource& random);
    // Today becomes `weather`, which is published; tomorrow is unchanged.
    void ChangeWeather(Weather weather);
    // Tomorrow becomes `weather`; today's weather is published again, unchanged.
    void SetTomorrowWeather(Weather weather);

    // Copies today's and tomorrow's weather of another WeatherEntity and
    // publishes today's.
    void Reload(const IReloadable* instance) override;

private:
    std::shared_ptr<IRandomSource> _random;
    Weather _todayWeather;
    Weather _tomorrowWeather;
    rx::Subject<Weather> _todayWeatherSubject;
};

}  // namespace vt
