#include "domain/entities/WeatherEntity.hpp"

#include <utility>

#include "domain/RandomSource.hpp"

namespace vt {

WeatherEntity::WeatherEntity(std::shared_ptr<IRandomSource> random)
    : WeatherEntity(Weather(Weather::Type::Sunny), Weather(Weather::Type::Sunny),
                    std::move(random)) {}

WeatherEntity::WeatherEntity(Weather today, Weather tomorrow, std::shared_ptr<IRandomSource> random)
    : _random(std::move(random)), _todayWeather(today), _tomorrowWeather(tomorrow) {}

void WeatherEntity::UpdateDay(GameDate gameDate) {
    if (!_random) {
        // Made on the first draw: the throw-away sources of a reload never draw.
        _random = std::make_shared<RandomSource>();
    }
    _todayWeather = _tomorrowWeather;
    _tomorrowWeather = SetWeatherAtRandom(gameDate, *_random);
    _todayWeatherSubject.OnNext(_todayWeather);
}

Weather WeatherEntity::SetWeatherAtRandom(GameDate today, IRandomSource& random) {
    // Adding a date gives one month more than the plain sum: this is tomorrow.
    const GameDate day = today + GameDate(0);
    // Drawn before the month is looked at, so every day uses up one number and
    // a seeded sequence gives the same weather whatever the months in between.
    const std::int32_t draw = random.Range(0, DrawCount);
    if (GameDate::IsRainySeason(day)) {
        return Weather(Weather::Type::Rainy);
    }
    if (draw > LastOvercastDraw) {
        return Weather(Weather::Type::Sunny);
    }
    return Weather(GameDate::IsWinter(day) ? Weather::Type::Snowy : Weather::Type::Rainy);
}

void WeatherEntity::ChangeWeather(Weather weather) {
    _todayWeather = weather;
    _todayWeatherSubject.OnNext(_todayWeather);
}

void WeatherEntity::SetTomorrowWeather(Weather weather) {
    _tomorrowWeather = weather;
    _todayWeatherSubject.OnNext(_todayWeather);
}

void WeatherEntity::Reload(const IReloadable* instance) {
    const WeatherEntity* source = SourceAs<WeatherEntity>(instance);
    if (source == nullptr) {
        return;
    }
    _todayWeather = source->_todayWeather;
    _tomorrowWeather = source->_tomorrowWeather;
    _todayWeatherSubject.OnNext(_todayWeather);
}

}  // namespace vt
