/*
 * Passes today's weather from the weather entity to the presenter, through one subscription that
 * `Initialize` opens and `Dispose` ends.
 */
#include "usecases/daily/OutsideWeatherUseCase.hpp"

#include <stdexcept>
#include <utility>

#include "domain/entities/WeatherEntity.hpp"
#include "rx/Subscription.hpp"
#include "usecases/ports/presenters/IOutsideWeatherPresenter.hpp"

namespace vt {

OutsideWeatherUseCase::OutsideWeatherUseCase(
    std::shared_ptr<const WeatherEntity> weatherEntity,
    std::shared_ptr<IOutsideWeatherPresenter> outsideWeatherPresenter)
    : _weatherEntity(std::move(weatherEntity)),
      _outsideWeatherPresenter(std::move(outsideWeatherPresenter)) {
    if (!_weatherEntity || !_outsideWeatherPresenter) {
        throw std::invalid_argument("OutsideWeatherUseCase needs every collaborator");
    }
}

void OutsideWeatherUseCase::Initialize() {
    _outsideWeatherPresenter->ChangeWeather(_weatherEntity->TodayWeather());
    // The callback holds a bare `this`, so the subscription kept in `_disposables` must not
    // outlive the instance.
    _weatherEntity->TodayWeatherObservable()
        .Subscribe(
            [this](const Weather& weather) { _outsideWeatherPresenter->ChangeWeather(weather); })
        .AddTo(_disposables);
}

void OutsideWeatherUseCase::Dispose() {
    if (_isDisposed) {
        return;
    }
    // Set before the presenter is disposed, so a call that re-enters from there already stops at
    // the check above.
    _isDisposed = true;
    _outsideWeatherPresenter->Dispose();
    _disposables.Dispose();
}

}  // namespace vt
