#pragma once
// The HUD of free play: clock, month, weather and the HP gauge.

#include <string>

#include "domain/Weather.hpp"

namespace vt {

class IInformationUiPresenter {
public:
    virtual ~IInformationUiPresenter() = default;
    // Shows the clock text.
    virtual void UpdateTimeView(const std::string& time) = 0;
    // Shows the month text.
    virtual void UpdateMonthView(const std::string& month) = 0;
    // Shows today's weather icon.
    virtual void UpdateWeatherView(Weather weather) = 0;
    // Fills the HP gauge to `value` (1.0 = full).
    virtual void UpdateHpView(float value) = 0;
    // Shows or hides the whole HUD.
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

}  // namespace vt
