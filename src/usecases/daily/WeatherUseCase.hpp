#pragma once
// The weather's rules. At every date change the new day takes the weather
// drawn for it the day before and the day after is drawn; every publication of
// today's weather is mirrored into the save record's weather history (today
// under the current month, tomorrow under the next, so a load can restore
// both); and the rewarded weather advert is run: it pauses the world while it
// holds the screen, and its reward flips the day's weather (bad weather clears
// up, a sunny day turns to snow in winter and to rain otherwise).
//
// Built once with the `Scenario` scene and kept for the whole run. Main thread
// only. The advert runs detached from the request that started it; it keeps
// the advert presenter alive until it closes, and an error inside it ends that
// advert only (it is logged as an unobserved error; no weather changes unless
// the reward was granted).

#include <memory>

#include "di/Lifecycle.hpp"
#include "domain/GameDate.hpp"
#include "domain/Weather.hpp"
#include "rx/CompositeDisposable.hpp"
#include "tasks/Task.hpp"

namespace vt {

namespace di {
class SignalBus;
}
class SaveDataEntity;
class TimeEntity;
class WeatherEntity;
class ICommandChangeWeather;
class IWeatherChangePresenter;

class WeatherUseCase final : public di::IInitializable, public di::IDisposable {
public:
    WeatherUseCase(std::shared_ptr<di::SignalBus> signalBus,
                   std::shared_ptr<SaveDataEntity> saveDataEntity,
                   std::shared_ptr<TimeEntity> timeEntity,
                   std::shared_ptr<WeatherEntity> weatherEntity,
                   std::shared_ptr<const ICommandChangeWeather> commandChangeWeather,
                   std::shared_ptr<IWeatherChangePresenter> weatherChangePresenter);
    WeatherUseCase(const WeatherUseCase&) = delete;
    WeatherUseCase& operator=(const WeatherUseCase&) = delete;

    void Initialize() override;
    void Dispose() override;

    // What the advert's reward makes of `today` on `date`: anything but sun
    // clears up; sun turns to snow in winter and to rain the rest of the year.
    static Weather FlippedWeather(Weather today, GameDate date);

private:
    void RecordHistory(Weather today);
    void FlipWeather();
    // Offers the advert and waits for it to close; holds the presenter so the
    // offer outlives a scene change.
    static tasks::Task<> PlayAdAsync(std::shared_ptr<IWeatherChangePresenter> presenter);

    std::shared_ptr<di::SignalBus> _signalBus;
    std::shared_ptr<SaveDataEntity> _saveDataEntity;
    std::shared_ptr<TimeEntity> _timeEntity;
    std::shared_ptr<WeatherEntity> _weatherEntity;
    std::shared_ptr<const ICommandChangeWeather> _commandChangeWeather;
    std::shared_ptr<IWeatherChangePresenter> _weatherChangePresenter;
    rx::CompositeDisposable _disposables;
};

}  // namespace vt
