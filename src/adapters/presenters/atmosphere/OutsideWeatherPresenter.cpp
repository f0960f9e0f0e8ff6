/*
 * Maps each weather type to one call on the view and stores the value in a static member, which
 * outlives the presenter.
 */
#include "adapters/presenters/atmosphere/OutsideWeatherPresenter.hpp"

#include <utility>

namespace vt {

OutsideWeatherPresenter::OutsideWeatherPresenter(std::shared_ptr<IWeatherView> weatherView)
    : _weatherView(std::move(weatherView)) {
    // Passes the stored weather back through ChangeWeather, so a new view starts from what the
    // previous instance stored.
    ChangeWeather(_currentWeather);
}

void OutsideWeatherPresenter::ChangeWeather(Weather weather) {
    _currentWeather = weather;
    // The weather objects are gone once disposed; the weather is still
    // remembered for the next visit.
    if (_disposed) {
        return;
    }
    switch (weather.WeatherType()) {
        case Weather::Type::Sunny:
            _weatherView->Sun();
            break;
        case Weather::Type::Rainy:
            _weatherView->Rain();
            break;
        case Weather::Type::Snowy:
            _weatherView->Snow();
            break;
        default:
            break;
    }
}

void OutsideWeatherPresenter::Dispose() {
    // Lets repeated calls through without disposing the view twice.
    if (!_disposed) {
        _disposed = true;
        _weatherView->Dispose();
    }
}

}  // namespace vt
