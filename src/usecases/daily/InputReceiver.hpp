#pragma once
// Turns the player's taps in a room into requests on the world state while
// the game is in free play: a tap on the floor becomes a walk, a tap on a prop
// an inspection, a tap on the notice icon over a character a talk, and a tap
// on a door either leads into the next room or, when that room is locked,
// inspects the `Lock` prop (whose text, or an event about the lock, follows).
// It also owns the room locks and the sounds of the doors.
//
// Nothing is taken while play is paused. For half a second after a tap on a
// notice icon, floor and door taps are dropped, because the same touch would
// otherwise also walk the player away or through a door; props and talks are
// still taken. Doors take one tap per second.
//
// A room lock reads the scenario flags through the room-lock controller; a
// flag no script has set counts as not set. Nothing thrown by a collaborator
// leaves an input handler: it is logged and the tap is dropped.
//
// Built with the `Daily` base scene and rebuilt at every transit. Main thread only.

#include <map>
#include <memory>
#include <vector>

#include "di/Lifecycle.hpp"
#include "domain/Enumerations.hpp"
#include "domain/EventKey.hpp"
#include "domain/GameDate.hpp"
#include "domain/GameTime.hpp"
#include "rx/CompositeDisposable.hpp"
#include "tasks/FrameScheduler.hpp"
#include "tasks/Task.hpp"

namespace vt {

namespace di {
class SignalBus;
}

class AudioEntity;
class CharacterPositionEntity;
class ChatEntity;
class EventEntity;
class PlayerPositionEntity;
class SceneEntity;
class TimeEntity;
class WeatherEntity;
class IPlayerController;
class IRoomLockController;
class ITriggerPresenter;
class ISceneTransitionPresenter;
class IPositionRepository;

class InputReceiver final : public di::IInitializable,
                            public di::IDisposable,
                            public std::enable_shared_from_this<InputReceiver> {
public:
    // How long after a notice-icon tap floor and door taps are dropped.
    static constexpr tasks::Duration NoticeGuard = std::chrono::milliseconds(500);
    // After a door tap is taken, further door taps are dropped this long.
    static constexpr tasks::Duration DoorThrottle = std::chrono::seconds(1);
    // The walk length stored with a floor tap, in seconds (the daily walk
    // itself goes at the figure's own pace).
    static constexpr float WalkDuration = 0.5f;

    // The collaborators in the order the game binds them, then the frame loop
    // the guard and the throttle run on (it must outlive the instance).
    InputReceiver(std::shared_ptr<di::SignalBus> signalBus,
                  std::shared_ptr<AudioEntity> audioEntity,
                  const std::vector<std::shared_ptr<CharacterPositionEntity>>& characterPositions,
                  std::shared_ptr<ChatEntity> chatEntity, std::shared_ptr<EventEntity> eventEntity,
                  std::shared_ptr<PlayerPositionEntity> playerPositionEntity,
                  std::shared_ptr<SceneEntity> sceneEntity, std::shared_ptr<TimeEntity> timeEntity,
                  std::shared_ptr<WeatherEntity> weatherEntity,
                  std::shared_ptr<IPlayerController> playerController,
                  std::shared_ptr<IRoomLockController> roomLockController,
                  std::shared_ptr<ITriggerPresenter> triggerPresenter,
                  std::shared_ptr<ISceneTransitionPresenter> sceneTransitionPresenter,
                  std::shared_ptr<IPositionRepository> positionRepository,
                  tasks::FrameScheduler& scheduler);
    InputReceiver(const InputReceiver&) = delete;
    InputReceiver& operator=(const InputReceiver&) = delete;

    void Initialize() override;
    void Dispose() override;

    // Whether the player standing in `from` may enter `scene` now.
    bool CanEnter(SceneName from, SceneName scene) const;
    // Whether the event has been done on any day of this playthrough.
    bool ExecutedEvent(EventKey key) const;
    // Where the character is now: its forced room, else the schedule's room.
    SceneName GetSceneOfCharacter(CharacterEnum character) const;
    // The sound of the door between two rooms.
    static SeTitle GetDoorSe(SceneName from, SceneName to);

private:
    tasks::Task<> DoorAsync(SceneName scene);
    bool CanEnterCorridor(SceneName from, GameDate month) const;
    bool CanEnterStoreRoom(GameDate month) const;
    bool CanEnterCockpit(GameDate month, GameTime time) const;
    bool CanEnterArchive(GameDate month, GameTime time) const;

    std::shared_ptr<di::SignalBus> _signalBus;
    std::shared_ptr<AudioEntity> _audioEntity;
    std::map<CharacterEnum, std::shared_ptr<CharacterPositionEntity>> _characterPositions;
    std::shared_ptr<ChatEntity> _chatEntity;
    std::shared_ptr<EventEntity> _eventEntity;
    std::shared_ptr<PlayerPositionEntity> _playerPositionEntity;
    std::shared_ptr<SceneEntity> _sceneEntity;
    std::shared_ptr<TimeEntity> _timeEntity;
    std::shared_ptr<WeatherEntity> _weatherEntity;
    std::shared_ptr<IPlayerController> _playerController;
    std::shared_ptr<IRoomLockController> _roomLockController;
    std::shared_ptr<ITriggerPresenter> _triggerPresenter;
    std::shared_ptr<ISceneTransitionPresenter> _sceneTransitionPresenter;
    std::shared_ptr<IPositionRepository> _positionRepository;
    tasks::FrameScheduler& _scheduler;

    bool _isPause = false;
    bool _isNoticed = false;
    rx::CompositeDisposable _signalDisposables;
    rx::CompositeDisposable _disposables;
};

}  // namespace vt
