/*
 * Ties the weather entity to the clock, the save record and the rewarded advert through five
 * subscriptions, made together in `Initialize` and released together in `Dispose`. A new date goes
 * into the entity, and what the entity then publishes as today's weather comes back here and is
 * written to the history. An advert request starts a detached task, while its pause and its reward
 * return through separate observables of the presenter. The reward changes the weather through the
 * entity too, so the history has a single writer.
 */
#include "usecases/daily/WeatherUseCase.hpp"

#include <cstdint>
#include <stdexcept>
#include <utility>

#include "di/SignalBus.hpp"
#include "domain/PauseSignals.hpp"
#include "domain/entities/SaveDataEntity.hpp"
#include "domain/entities/TimeEntity.hpp"
#include "domain/entities/WeatherEntity.hpp"
#include "rx/Subscription.hpp"
#include "usecases/ports/commands/ICommandChangeWeather.hpp"
#include "usecases/ports/presenters/IWeatherChangePresenter.hpp"

namespace vt {

WeatherUseCase::WeatherUseCase(std::shared_ptr<di::SignalBus> signalBus,
                               std::shared_ptr<SaveDataEntity> saveDataEntity,
                               std::shared_ptr<TimeEntity> timeEntity,
                               std::shared_ptr<WeatherEntity> weatherEntity,
                               std::shared_ptr<const ICommandChangeWeather> commandChangeWeather,
                               std::shared_ptr<IWeatherChangePresenter> weatherChangePresenter)
    : _signalBus(std::move(signalBus)),
      _saveDataEntity(std::move(saveDataEntity)),
      _timeEntity(std::move(timeEntity)),
      _weatherEntity(std::move(weatherEntity)),
      _commandChangeWeather(std::move(commandChangeWeather)),
      _weatherChangePresenter(std::move(weatherChangePresenter)) {
    if (!_signalBus || !_saveDataEntity || !_timeEntity || !_weatherEntity ||
        !_commandChangeWeather || !_weatherChangePresenter) {
        throw std::invalid_argument("WeatherUseCase needs every collaborator");
    }
}

// To be called once: a second set of subscriptions would flip twice for one reward, and a rainy
// day would turn sunny and then rainy again. The handlers hold a bare `this`, so the subscriptions
// must end no later than the object.
void WeatherUseCase::Initialize() {
    // The date held at start is the day already under way: only a new day rolls.
    _timeEntity->DateReactiveProperty()
        .AsObservable()
        .Skip(1)
        .Subscribe([this](const GameDate& date) { _weatherEntity->UpdateDay(date); })
        .AddTo(_disposables);
    _weatherEntity->TodayWeatherObservable()
        .Subscribe([this](const Weather& today) { RecordHistory(today); })
        .AddTo(_disposables);
    // The end of this task changes no weather by itself; the reward is heard through
    // `CompletedObservable` below.
    _commandChangeWeather->WeatherAdObservable()
        .Subscribe([this] { PlayAdAsync(_weatherChangePresenter).Forget(); })
        .AddTo(_disposables);
    _weatherChangePresenter->PauseObservable()
        .Subscribe([this](bool isPaused) {
            if (isPaused) {
                _signalBus->Fire<PauseSignal>();
            } else {
                _signalBus->Fire<ResumeSignal>();
            }
        })
        .AddTo(_disposables);
    _weatherChangePresenter->CompletedObservable()
        .Subscribe([this] { FlipWeather(); })
        .AddTo(_disposables);
}

void WeatherUseCase::Dispose() {
    _disposables.Dispose();
}

// The date matters only for a sunny day. Rain becomes sun in any month; sun on a winter date
// becomes snow, and a second flip of that snow gives sun again.
Weather WeatherUseCase::FlippedWeather(Weather today, GameDate date) {
    if (today.WeatherType() != Weather::Type::Sunny) {
        return Weather(Weather::Type::Sunny);
    }
    return Weather(GameDate::IsWinter(date) ? Weather::Type::Snowy : Weather::Type::Rainy);
}

void WeatherUseCase::RecordHistory(Weather today) {
    // Both days are written on every publication, so a changed tomorrow (which
    // republishes today) reaches the record too. After Shiwasu (11) tomorrow
    // goes under 12; the load reads the same two keys back.
    const std::int32_t month = _timeEntity->DateReactiveProperty().Value().MonthValue();
    _saveDataEntity->WeatherHistory[month] = today.WeatherType();
    _saveDataEntity->WeatherHistory[month + 1] = _weatherEntity->TomorrowWeather().WeatherType();
}

void WeatherUseCase::FlipWeather() {
    // Through the entity, so the history above records the new weather.
    _weatherEntity->ChangeWeather(FlippedWeather(_weatherEntity->TodayWeather(),
                                                 _timeEntity->DateReactiveProperty().Value()));
}

tasks::Task<> WeatherUseCase::PlayAdAsync(std::shared_ptr<IWeatherChangePresenter> presenter) {
    co_await presenter->PlayAdAsync();
}

}  // namespace vt
