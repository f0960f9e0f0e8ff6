#pragma once
// A recording fake of the weather outside the deck.

#include "support/FakeCalls.hpp"
#include "usecases/ports/presenters/IOutsideWeatherPresenter.hpp"

namespace vt::fakes {

class FakeOutsideWeatherPresenter final : public IOutsideWeatherPresenter {
public:
    CallLog<Weather> ChangeWeatherCalls;
    CallLog<> DisposeCalls;

    void ChangeWeather(Weather weather) override { ChangeWeatherCalls.Record(weather); }
    void Dispose() override { DisposeCalls.Record(); }
};

}  // namespace vt::fakes
