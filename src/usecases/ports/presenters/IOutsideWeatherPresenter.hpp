#pragma once
// The weather seen outside on the `Deck`. The deck's weather rule disposes its
// presenter when the room is left, so the port carries `Dispose`.

#include "domain/Weather.hpp"

namespace vt {

class IOutsideWeatherPresenter {
public:
    virtual ~IOutsideWeatherPresenter() = default;
    // Shows that weather outside the `Deck`.
    virtual void ChangeWeather(Weather weather) = 0;
    // Releases what the presenter holds; nothing is shown afterwards.
    virtual void Dispose() = 0;
};

}  // namespace vt
