#pragma once
// The rain or snow seen on the `Deck`. The weather last applied is kept for the
// whole run, so a `Deck` loaded again shows at once what the player saw there
// last (sun on the first visit), until the deck's rules pass today's weather.
//
// Bound in the `Deck` room scene; the deck's weather rules dispose it when they
// end, which removes the weather objects. Main thread only.

#include <memory>

#include "adapters/presenters/atmosphere/IWeatherView.hpp"
#include "usecases/ports/presenters/IOutsideWeatherPresenter.hpp"

namespace vt {

class OutsideWeatherPresenter final : public IOutsideWeatherPresenter {
public:
    explicit OutsideWeatherPresenter(std::shared_ptr<IWeatherView> weatherView);

    void ChangeWeather(Weather weather) override;
    void Dispose() override;

    // The weather last applied by any instance.
    static Weather CurrentWeather() { return _currentWeather; }
    // Back to the first visit's sun (a new playthrough, a test).
    static void ResetCurrentWeather() { _currentWeather = Weather{}; }

private:
    static inline Weather _currentWeather{};

    std::shared_ptr<IWeatherView> _weatherView;
    bool _disposed = false;
};

}  // namespace vt
