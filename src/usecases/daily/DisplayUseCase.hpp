#pragma once
// The information bar of free play (the clock, the month and today's weather)
// and the time skip: one hour forward behind a fade, with the room and the
// daily scene loaded again so the characters stand where the new hour puts
// them, and the player where he stood. A skip asked for while play is paused
// (a menu, a chat) is ignored. The skip runs to its end although the transit
// disposes the instance that started it; a skip that fails is logged and the
// screen is shown again.
//
// Built with the `Daily` base scene and rebuilt at every transit. Main thread only.

#include <memory>

#include "di/Lifecycle.hpp"
#include "rx/CompositeDisposable.hpp"
#include "tasks/Task.hpp"

namespace vt {

namespace di {
class SignalBus;
}

class PlayerPositionEntity;
class SceneEntity;
class TimeEntity;
class TransitEntity;
class WeatherEntity;
class IInformationUiPresenter;
class ISceneTransitionPresenter;
class ITimeSkipButtonController;

class DisplayUseCase final : public di::IInitializable,
                             public di::IDisposable,
                             public std::enable_shared_from_this<DisplayUseCase> {
public:
    // The collaborators in the order the game binds them.
    DisplayUseCase(std::shared_ptr<di::SignalBus> signalBus,
                   std::shared_ptr<PlayerPositionEntity> playerPositionEntity,
                   std::shared_ptr<TimeEntity> timeEntity,
                   std::shared_ptr<TransitEntity> transitEntity,
                   std::shared_ptr<SceneEntity> sceneEntity,
                   std::shared_ptr<WeatherEntity> weatherEntity,
                   std::shared_ptr<ITimeSkipButtonController> timeSkipButtonController,
                   std::shared_ptr<IInformationUiPresenter> informationUiPresenter,
                   std::shared_ptr<ISceneTransitionPresenter> sceneTransitionPresenter);
    DisplayUseCase(const DisplayUseCase&) = delete;
    DisplayUseCase& operator=(const DisplayUseCase&) = delete;

    void Initialize() override;
    void Dispose() override;

private:
    tasks::Task<> TimeSkipAsync();

    std::shared_ptr<di::SignalBus> _signalBus;
    std::shared_ptr<PlayerPositionEntity> _playerPositionEntity;
    std::shared_ptr<TimeEntity> _timeEntity;
    std::shared_ptr<TransitEntity> _transitEntity;
    std::shared_ptr<SceneEntity> _sceneEntity;
    std::shared_ptr<WeatherEntity> _weatherEntity;
    std::shared_ptr<ITimeSkipButtonController> _timeSkipButtonController;
    std::shared_ptr<IInformationUiPresenter> _informationUiPresenter;
    std::shared_ptr<ISceneTransitionPresenter> _sceneTransitionPresenter;

    bool _isPaused = false;
    rx::CompositeDisposable _signalDisposables;
    rx::CompositeDisposable _disposables;
};

}  // namespace vt
