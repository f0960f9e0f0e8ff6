/*
 * Keeps one log for each HUD operation, so a test can check what was displayed and how often.
 * Order between different logs is not captured by this class, and Show and Hide keep no visible
 * flag.
 */
#pragma once
// A recording fake of the HUD.

#include <string>

#include "support/FakeCalls.hpp"
#include "usecases/ports/presenters/IInformationUiPresenter.hpp"

namespace vt::fakes {

class FakeInformationUiPresenter final : public IInformationUiPresenter {
public:
    CallLog<std::string> UpdateTimeViewCalls;
    CallLog<std::string> UpdateMonthViewCalls;
    CallLog<Weather> UpdateWeatherViewCalls;
    // The value is passed on as received, with no clamping or scaling, so a test sees exactly what
    // the caller computed.
    CallLog<float> UpdateHpViewCalls;
    CallLog<> ShowCalls;
    CallLog<> HideCalls;

    void UpdateTimeView(const std::string& time) override { UpdateTimeViewCalls.Record(time); }
    void UpdateMonthView(const std::string& month) override { UpdateMonthViewCalls.Record(month); }
    void UpdateWeatherView(Weather weather) override { UpdateWeatherViewCalls.Record(weather); }
    void UpdateHpView(float value) override { UpdateHpViewCalls.Record(value); }
    void Show() override { ShowCalls.Record(); }
    void Hide() override { HideCalls.Record(); }
};

}  // namespace vt::fakes
