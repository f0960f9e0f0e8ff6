/*
 * Forwards each HUD update straight to its view, without converting, storing or comparing values,
 * so an update repeated with the same value reaches the view again.
 */
#pragma once
// The HUD of free play: each update of the daily rules goes to the one view
// that shows it. Bound once in the Daily scene; holds no state.

#include <memory>
#include <string>
#include <utility>

#include "adapters/presenters/hud/IClockView.hpp"
#include "adapters/presenters/hud/IHpView.hpp"
#include "adapters/presenters/hud/IInformationView.hpp"
#include "adapters/presenters/hud/IMonthDisplayView.hpp"
#include "adapters/presenters/hud/IWeatherIconView.hpp"
#include "usecases/ports/presenters/IInformationUiPresenter.hpp"

namespace vt {

class InformationUiPresenter final : public IInformationUiPresenter {
public:
    // The views are not checked here, and the methods below dereference them directly, so each
    // pointer must be set.
    InformationUiPresenter(std::shared_ptr<IClockView> clockView, std::shared_ptr<IHpView> hpView,
                           std::shared_ptr<IInformationView> informationView,
                           std::shared_ptr<IMonthDisplayView> monthDisplayView,
                           std::shared_ptr<IWeatherIconView> weatherIconView)
        : _clockView(std::move(clockView)),
          _hpView(std::move(hpView)),
          _informationView(std::move(informationView)),
          _monthDisplayView(std::move(monthDisplayView)),
          _weatherIconView(std::move(weatherIconView)) {}

    // The text arrives ready formatted; a change of time format belongs with the caller or the
    // view.
    void UpdateTimeView(const std::string& time) override { _clockView->SetText(time); }
    void UpdateMonthView(const std::string& month) override { _monthDisplayView->SetText(month); }
    void UpdateWeatherView(Weather weather) override { _weatherIconView->SetIcon(weather); }
    // Passed on unclamped: the caller must keep it between 0 and 1, so half the HP is 0.5, not 50.
    void UpdateHpView(float value) override { _hpView->SetHpBar(value); }
    // Acts on the panel alone. The updates above do not ask whether it is shown, so they are
    // forwarded while it is hidden as well.
    void Show() override { _informationView->Show(); }
    void Hide() override { _informationView->Hide(); }

private:
    std::shared_ptr<IClockView> _clockView;
    std::shared_ptr<IHpView> _hpView;
    std::shared_ptr<IInformationView> _informationView;
    std::shared_ptr<IMonthDisplayView> _monthDisplayView;
    std::shared_ptr<IWeatherIconView> _weatherIconView;
};

}  // namespace vt
