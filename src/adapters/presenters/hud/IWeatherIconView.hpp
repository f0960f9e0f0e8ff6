#pragma once
// The HUD's icon of today's weather.

#include "domain/Weather.hpp"

namespace vt {

class IWeatherIconView {
public:
    virtual ~IWeatherIconView() = default;
    // Shows the icon of the weather's type.
    virtual void SetIcon(Weather weather) = 0;
};

}  // namespace vt
