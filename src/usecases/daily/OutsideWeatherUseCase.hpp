#pragma once
// Shows today's weather outside the `Deck`: at once when the room is entered
// (today's weather stream replays nothing, so the current weather is read
// first), then at every publication of today's weather.
//
// Built with the `Deck` room scene and rebuilt each time the deck is loaded.
// `Dispose` disposes the presenter, then ends the subscription. Main thread
// only.

#include <memory>

#include "di/Lifecycle.hpp"
#include "rx/CompositeDisposable.hpp"

namespace vt {

class WeatherEntity;
class IOutsideWeatherPresenter;

class OutsideWeatherUseCase final : public di::IInitializable, public di::IDisposable {
public:
    OutsideWeatherUseCase(std::shared_ptr<const WeatherEntity> weatherEntity,
                          std::shared_ptr<IOutsideWeatherPresenter> outsideWeatherPresenter);
    OutsideWeatherUseCase(const OutsideWeatherUseCase&) = delete;
    OutsideWeatherUseCase& operator=(const OutsideWeatherUseCase&) = delete;

    void Initialize() override;
    // Once; later calls do nothing.
    void Dispose() override;

private:
    std::shared_ptr<const WeatherEntity> _weatherEntity;
    std::shared_ptr<IOutsideWeatherPresenter> _outsideWeatherPresenter;
    bool _isDisposed = false;
    rx::CompositeDisposable _disposables;
};

}  // namespace vt
