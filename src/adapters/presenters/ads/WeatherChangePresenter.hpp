#pragma once
// Lets the weather rules play the weather advert, and relays its rewards and
// its pause requests. One instance in the Scenario scene for the whole run.

#include <memory>

#include "adapters/presenters/ads/IWeatherChangeRewardAdView.hpp"
#include "usecases/ports/presenters/IWeatherChangePresenter.hpp"

namespace vt {

class WeatherChangePresenter final : public IWeatherChangePresenter {
public:
    explicit WeatherChangePresenter(std::shared_ptr<IWeatherChangeRewardAdView> view)
        : _weatherChangeRewardAdView(std::move(view)),
          _completed(_weatherChangeRewardAdView->ShowAdObservable()),
          _pause(_weatherChangeRewardAdView->PauseObservable()) {}

    rx::Observable<rx::Unit> CompletedObservable() const override { return _completed; }
    rx::Observable<bool> PauseObservable() const override { return _pause; }
    // Completes when the view's showing does: right after the advert is shown,
    // or after the failure scenario when none was loaded. A failure of the view
    // reaches the weather rules.
    tasks::Task<> PlayAdAsync() override { return _weatherChangeRewardAdView->ShowAsync(); }

private:
    std::shared_ptr<IWeatherChangeRewardAdView> _weatherChangeRewardAdView;
    rx::Observable<rx::Unit> _completed;
    rx::Observable<bool> _pause;
};

}  // namespace vt
