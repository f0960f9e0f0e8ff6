/*
 * Entity streams are turned into text for the information bar, and taps on the skip button into a
 * time skip. Initialize makes the subscriptions, and the pause flag set by the signals decides
 * whether a tap gets through. TimeSkipAsync then runs a fixed sequence: cover the screen, move the
 * clock, reload the scenes, restore the player, uncover the screen. It needs an instance owned by
 * a shared_ptr, because the coroutine holds itself alive through the reload.
 */
#include "usecases/daily/DisplayUseCase.hpp"

#include <exception>
#include <stdexcept>
#include <utility>

#include "di/SignalBus.hpp"
#include "domain/GameDate.hpp"
#include "domain/GameTime.hpp"
#include "domain/PauseSignals.hpp"
#include "domain/Weather.hpp"
#include "domain/entities/PlayerPositionEntity.hpp"
#include "domain/entities/SceneEntity.hpp"
#include "domain/entities/TimeEntity.hpp"
#include "domain/entities/TransitEntity.hpp"
#include "domain/entities/WeatherEntity.hpp"
#include "log/Log.hpp"
#include "rx/Subscription.hpp"
#include "usecases/ports/controllers/ITimeSkipButtonController.hpp"
#include "usecases/ports/presenters/IInformationUiPresenter.hpp"
#include "usecases/ports/presenters/ISceneTransitionPresenter.hpp"

namespace vt {

namespace {

// How far one tap of the skip button moves the clock.
constexpr GameTime SkipLength{1, 0};

}  // namespace

DisplayUseCase::DisplayUseCase(std::shared_ptr<di::SignalBus> signalBus,
                               std::shared_ptr<PlayerPositionEntity> playerPositionEntity,
                               std::shared_ptr<TimeEntity> timeEntity,
                               std::shared_ptr<TransitEntity> transitEntity,
                               std::shared_ptr<SceneEntity> sceneEntity,
                               std::shared_ptr<WeatherEntity> weatherEntity,
                               std::shared_ptr<ITimeSkipButtonController> timeSkipButtonController,
                               std::shared_ptr<IInformationUiPresenter> informationUiPresenter,
                               std::shared_ptr<ISceneTransitionPresenter> sceneTransitionPresenter)
    : _signalBus(std::move(signalBus)),
      _playerPositionEntity(std::move(playerPositionEntity)),
      _timeEntity(std::move(timeEntity)),
      _transitEntity(std::move(transitEntity)),
      _sceneEntity(std::move(sceneEntity)),
      _weatherEntity(std::move(weatherEntity)),
      _timeSkipButtonController(std::move(timeSkipButtonController)),
      _informationUiPresenter(std::move(informationUiPresenter)),
      _sceneTransitionPresenter(std::move(sceneTransitionPresenter)) {
    // The parameters were moved from, so the null checks have to look at the members.
    if (!_signalBus || !_playerPositionEntity || !_timeEntity || !_transitEntity || !_sceneEntity ||
        !_weatherEntity || !_timeSkipButtonController || !_informationUiPresenter ||
        !_sceneTransitionPresenter) {
        throw std::invalid_argument("DisplayUseCase needs every collaborator");
    }
}

void DisplayUseCase::Initialize() {
    _signalBus->Subscribe<PauseSignal>([this](const PauseSignal&) { _isPaused = true; })
        .AddTo(_signalDisposables);
    _signalBus->Subscribe<ResumeSignal>([this](const ResumeSignal&) { _isPaused = false; })
        .AddTo(_signalDisposables);

    _timeEntity->TimeReactiveProperty()
        .AsObservable()
        .Subscribe([this](const GameTime& time) {
            _informationUiPresenter->UpdateTimeView(time.ToString());
        })
        .AddTo(_disposables);
    _timeEntity->DateReactiveProperty()
        .AsObservable()
        .Subscribe([this](const GameDate& date) {
            _informationUiPresenter->UpdateMonthView(date.ToString());
        })
        .AddTo(_disposables);
    // Shows the current weather right away, without relying on the stream subscribed at the end to
    // send a first value.
    _informationUiPresenter->UpdateWeatherView(_weatherEntity->TodayWeather());

    const std::weak_ptr<DisplayUseCase> weak = weak_from_this();
    // The flag is tested when the tap arrives. A tap during a pause is dropped, not kept for the
    // resume.
    _timeSkipButtonController->TimeSkipObservable()
        .Where([this](const rx::Unit&) { return !_isPaused; })
        .Subscribe([weak](const rx::Unit&) {
            // If the instance is already gone the lock gives null and the tap does nothing.
            if (const auto self = weak.lock()) {
                self->TimeSkipAsync().Forget();
            }
        })
        .AddTo(_disposables);

    _weatherEntity->TodayWeatherObservable()
        .Subscribe(
            [this](const Weather& weather) { _informationUiPresenter->UpdateWeatherView(weather); })
        .AddTo(_disposables);
}

void DisplayUseCase::Dispose() {
    _signalDisposables.Dispose();
    _disposables.Dispose();
}

tasks::Task<> DisplayUseCase::TimeSkipAsync() {
    // Held to the end: the reload disposes this instance on the way.
    const auto self = shared_from_this();
    try {
        co_await _sceneTransitionPresenter->TransitionAsync(Fade::In);
        // The clock moves before the reload, because the placement made for the reloaded room
        // reads the time: a skip at 09:30 has to place the characters for 10:30.
        _timeEntity->TimeIncrement(SkipLength);
        // The field scene is passed unchanged, so the same room is loaded again.
        co_await _transitEntity->TransitModeAsync(_sceneEntity->FieldScene(), SceneName::Daily);
        // This has to follow the reload, so that the position is restored once the room is there
        // again. The entity is still reachable after Dispose because self keeps the members alive.
        _playerPositionEntity->RecoverPosition();
    } catch (const std::exception& error) {
        // The first failure skips the steps left in this block. A clock that had already moved is
        // not set back.
        log::Error("The time skip failed: {}", error.what());
    }
    // The closing fade has its own block so that it also runs after a failed skip. It could not be
    // awaited in the handler above, since C++ forbids co_await inside a catch handler.
    try {
        co_await _sceneTransitionPresenter->TransitionAsync(Fade::Out);
    } catch (const std::exception& error) {
        log::Warning("The fade after the time skip failed: {}", error.what());
    }
}

}  // namespace vt
