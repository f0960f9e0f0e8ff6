/*
 * Player input passes through filters and then goes to the entities that act on it: floor taps to
 * the player's position, prop and talk taps to the chat. Door requests take a longer path, in
 * which DoorAsync asks the lock rules, then either shows the lock's inspection or plays a sound,
 * pauses play, fades and changes the scene. The pause and notice flags, set by signals and by the
 * notice icon, are shared by the filters. The lock rules combine executed events, the date, the
 * time, script parameters and where a character is.
 */
#include "usecases/daily/InputReceiver.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <string>
#include <utility>

#include "di/SignalBus.hpp"
#include "domain/Coordinate.hpp"
#include "domain/Direction.hpp"
#include "domain/PauseSignals.hpp"
#include "domain/PropKey.hpp"
#include "domain/entities/AudioEntity.hpp"
#include "domain/entities/CharacterPositionEntity.hpp"
#include "domain/entities/ChatEntity.hpp"
#include "domain/entities/EventEntity.hpp"
#include "domain/entities/PlayerPositionEntity.hpp"
#include "domain/entities/SceneEntity.hpp"
#include "domain/entities/TimeEntity.hpp"
#include "domain/entities/WeatherEntity.hpp"
#include "log/Log.hpp"
#include "rx/Subscription.hpp"
#include "tasks/TaskExceptions.hpp"
#include "usecases/ports/controllers/IPlayerController.hpp"
#include "usecases/ports/controllers/IRoomLockController.hpp"
#include "usecases/ports/presenters/ISceneTransitionPresenter.hpp"
#include "usecases/ports/presenters/ITriggerPresenter.hpp"
#include "usecases/ports/repositories/IPositionRepository.hpp"

namespace vt {

namespace {

// The scenario parameters the scripts set for the locks: the player stole in
// the trust event, and the day the festival preparations take the store room.
std::string StolenFlag() {
    return fmt::format("{}_盗む", EnumName(EventKey::V_SHINRAINOKUSARI));
}
std::string FestivalDayParam() {
    return fmt::format("{}_日付", EnumName(EventKey::F_MATSURIWOHIKAE));
}

// The cockpit's visiting hours while Benten works there.
constexpr GameTime CockpitOpens{10, 0};
// Both ends of the visiting hours count as open: 10:00 and 20:00 are inside, 20:01 is not.
constexpr GameTime CockpitCloses{20, 0};
// The archive closes for the night after this time.
constexpr GameTime ArchiveCloses{22, 0};

// Runs a handler so that nothing it throws leaves the input stream.
template <typename F>
void Guarded(const char* what, F&& handler) {
    // The handler is called before Guarded returns, so callers may capture locals by reference. An
    // exception costs that one tap and the subscription carries on.
    try {
        handler();
    } catch (const std::exception& error) {
        log::Warning("{} was dropped: {}", what, error.what());
    } catch (...) {
        log::Warning("{} was dropped: an exception of unknown type", what);
    }
}

}  // namespace

InputReceiver::InputReceiver(
    std::shared_ptr<di::SignalBus> signalBus, std::shared_ptr<AudioEntity> audioEntity,
    const std::vector<std::shared_ptr<CharacterPositionEntity>>& characterPositions,
    std::shared_ptr<ChatEntity> chatEntity, std::shared_ptr<EventEntity> eventEntity,
    std::shared_ptr<PlayerPositionEntity> playerPositionEntity,
    std::shared_ptr<SceneEntity> sceneEntity, std::shared_ptr<TimeEntity> timeEntity,
    std::shared_ptr<WeatherEntity> weatherEntity,
    std::shared_ptr<IPlayerController> playerController,
    std::shared_ptr<IRoomLockController> roomLockController,
    std::shared_ptr<ITriggerPresenter> triggerPresenter,
    std::shared_ptr<ISceneTransitionPresenter> sceneTransitionPresenter,
    std::shared_ptr<IPositionRepository> positionRepository, tasks::FrameScheduler& scheduler)
    : _signalBus(std::move(signalBus)),
      _audioEntity(std::move(audioEntity)),
      _chatEntity(std::move(chatEntity)),
      _eventEntity(std::move(eventEntity)),
      _playerPositionEntity(std::move(playerPositionEntity)),
      _sceneEntity(std::move(sceneEntity)),
      _timeEntity(std::move(timeEntity)),
      _weatherEntity(std::move(weatherEntity)),
      _playerController(std::move(playerController)),
      _roomLockController(std::move(roomLockController)),
      _triggerPresenter(std::move(triggerPresenter)),
      _sceneTransitionPresenter(std::move(sceneTransitionPresenter)),
      _positionRepository(std::move(positionRepository)),
      _scheduler(scheduler) {
    if (!_signalBus || !_audioEntity || !_chatEntity || !_eventEntity || !_playerPositionEntity ||
        !_sceneEntity || !_timeEntity || !_weatherEntity || !_playerController ||
        !_roomLockController || !_triggerPresenter || !_sceneTransitionPresenter ||
        !_positionRepository) {
        throw std::invalid_argument("InputReceiver needs every collaborator");
    }
    for (const auto& entity : characterPositions) {
        if (!entity) {
            throw std::invalid_argument("InputReceiver needs every character's position");
        }
        // If two entities carry the same character type, the later one replaces the earlier.
        // GetSceneOfCharacter finds its entity through this map.
        _characterPositions[entity->CharacterType()] = entity;
    }
}

void InputReceiver::Initialize() {
    // Every input filter below reads this flag when its tap arrives, so input during a pause is
    // dropped rather than queued.
    _signalBus->Subscribe<PauseSignal>([this](const PauseSignal&) { _isPause = true; })
        .AddTo(_signalDisposables);
    _signalBus->Subscribe<ResumeSignal>([this](const ResumeSignal&) { _isPause = false; })
        .AddTo(_signalDisposables);

    // The guard is not counted: the first tap's timer ends it even when a
    // second tap came meanwhile.
    const auto notices = _triggerPresenter->ClickedNoticeIconObservable();
    // While this flag is set, floor taps and door requests are ignored. Prop taps and talk
    // requests are held back only by a pause.
    notices.Subscribe([this](const rx::Unit&) { _isNoticed = true; }).AddTo(_disposables);
    notices.Delay(NoticeGuard, _scheduler)
        .Subscribe([this](const rx::Unit&) { _isNoticed = false; })
        .AddTo(_disposables);

    // The tap only asks the position entity to move. DailyMoveUseCase listens to that entity's
    // streams and carries out the walk. Empty means that the tap itself asks for no facing.
    _playerController->DestinationObservable()
        .Where([this](const Coordinate&) { return !_isPause && !_isNoticed; })
        .Subscribe([this](const Coordinate& point) {
            Guarded("A floor tap",
                    [&] { _playerPositionEntity->Move(point, WalkDuration, Direction::Empty); });
        })
        .AddTo(_disposables);

    _triggerPresenter->TouchedPropObservable()
        .Where([this](const PropKey&) { return !_isPause; })
        .Subscribe([this](const PropKey& prop) {
            Guarded("A prop tap", [&] { _chatEntity->InspectProps(prop); });
        })
        .AddTo(_disposables);

    _triggerPresenter->ConversationPartnerObservable()
        .Where([this](const CharacterEnum&) { return !_isPause; })
        .Subscribe([this](const CharacterEnum& character) {
            Guarded("A talk request", [&] { _chatEntity->Chat(character); });
        })
        .AddTo(_disposables);

    const std::weak_ptr<InputReceiver> weak = weak_from_this();
    // The filter stands before the throttle on purpose: a request dropped during a pause or a
    // notice does not open the throttle window, so it cannot block the next valid one. After a
    // request passes, further ones are ignored for DoorThrottle.
    _triggerPresenter->NextSceneObservable()
        .Where([this](const SceneName&) { return !_isPause && !_isNoticed; })
        .ThrottleFirst(DoorThrottle, _scheduler)
        .Subscribe([weak](const SceneName& scene) {
            if (const auto self = weak.lock()) {
                self->DoorAsync(scene).Forget();
            }
        })
        .AddTo(_disposables);
}

// No new input arrives after this, but a door sequence already started goes on, because it uses
// the entities and not these subscriptions.
void InputReceiver::Dispose() {
    _signalDisposables.Dispose();
    _disposables.Dispose();
}

tasks::Task<> InputReceiver::DoorAsync(SceneName scene) {
    // The sequence runs to its end even when the transit disposes this
    // instance meanwhile.
    const auto self = shared_from_this();
    // Common is not treated as a room that can be entered, so the request ends here without even
    // the lock's inspection.
    if (scene == SceneName::Common) {
        co_return;
    }
    // The old room must be read before ChangeFieldScene below replaces it; both the corridor's
    // lock and the choice of sound depend on it.
    const SceneName from = _sceneEntity->FieldScene();
    bool open = false;
    try {
        open = CanEnter(from, scene);
    } catch (const std::exception& error) {
        // A lock that cannot be decided keeps the door shut rather than
        // letting the player into a room the story has closed.
        log::Warning("The lock of {} could not be read, the door stays shut: {}", EnumName(scene),
                     error.what());
    }
    // A shut door leaves everything as it was: no sound, no pause and no change of the field
    // scene.
    if (!open) {
        Guarded("The lock's inspection", [&] { _chatEntity->InspectProps(PropKey::Lock); });
        co_return;
    }
    _audioEntity->PlaySe(GetDoorSe(from, scene));
    // The signal also comes back to this instance and sets the pause flag, so further taps are
    // dropped during the fade. In DailyMoveUseCase it cancels the walk under way, which then
    // stores no position.
    _signalBus->Fire<PauseSignal>();
    // The field scene is set ahead of the scene change because use cases built for the new room,
    // such as DailyMoveUseCase, read it in their Initialize.
    _sceneEntity->ChangeFieldScene(scene);
    try {
        co_await _sceneTransitionPresenter->TransitionAsync(Fade::In);
    } catch (const std::exception& error) {
        // Play is paused already: only the room change resumes it, so it must
        // follow even without the fade.
        log::Warning("The fade before entering {} failed: {}", EnumName(scene), error.what());
    }
    try {
        _playerPositionEntity->ChangeScene(scene);
    } catch (const std::exception& error) {
        log::Error("Entering {} failed: {}", EnumName(scene), error.what());
    }
}

// The events are stored as one list per day, so every day's list is searched until the key turns
// up. With no events recorded the answer is false.
bool InputReceiver::ExecutedEvent(EventKey key) const {
    const auto& days = _eventEntity->EventMap();
    return std::any_of(days.begin(), days.end(), [key](const auto& day) {
        return std::find(day.second.begin(), day.second.end(), key) != day.second.end();
    });
}

// A forced room is preferred to the schedule. A character without an entity raises an exception,
// which DoorAsync catches and treats as a locked door.
SceneName InputReceiver::GetSceneOfCharacter(CharacterEnum character) const {
    const auto found = _characterPositions.find(character);
    if (found == _characterPositions.end()) {
        throw std::out_of_range(fmt::format(
            "No position entity for {}: nobody places them in a room", EnumName(character)));
    }
    const CharacterPositionEntity& entity = *found->second;
    if (entity.OverrideStatus() != OverrideSceneExpired::Disabled) {
        return entity.OverrideSceneName();
    }
    // The schedule's rows of month 0, as the daily placement and the judge
    // read them, so a lock agrees with where the room shows the character.
    return _positionRepository->FindCharactersScene(character, _weatherEntity->TodayWeather(),
                                                    _timeEntity->TimeReactiveProperty().Value(), 0);
}

// The sound depends on the direction of travel between the corridor and the deck or the basement.
// Basement to Corridor goes up, Corridor to Basement goes down, and any other pair gets the plain
// door sound.
SeTitle InputReceiver::GetDoorSe(SceneName from, SceneName to) {
    if (from == SceneName::Corridor && to == SceneName::Deck) {
        return SeTitle::StairUp;
    }
    if (from == SceneName::Corridor && to == SceneName::Basement) {
        return SeTitle::StairDown;
    }
    if (from == SceneName::Deck && to == SceneName::Corridor) {
        return SeTitle::StairDown;
    }
    if (from == SceneName::Basement && to == SceneName::Corridor) {
        return SeTitle::StairUp;
    }
    return SeTitle::Door;
}

// Month and time are read once, so a rule works with a single moment throughout. Only the
// corridor's rule needs the room the player comes from, and rooms without a rule are open.
bool InputReceiver::CanEnter(SceneName from, SceneName scene) const {
    const GameDate month = _timeEntity->DateReactiveProperty().Value();
    const GameTime time = _timeEntity->TimeReactiveProperty().Value();
    switch (scene) {
        case SceneName::Corridor:
            return CanEnterCorridor(from, month);
        case SceneName::StoreRoom:
            return CanEnterStoreRoom(month);
        case SceneName::Cockpit:
            return CanEnterCockpit(month, time);
        case SceneName::Archive:
            return CanEnterArchive(month, time);
        default:
            return true;
    }
}

bool InputReceiver::CanEnterCorridor(SceneName from, GameDate month) const {
    // The first two conditions shut the corridor from every room; the third shuts it only for a
    // player standing in the store room.
    if (ExecutedEvent(EventKey::G_OPENING) && month == GameDate::Mutsuki) {
        return false;
    }
    if (_roomLockController->CheckFlag(StolenFlag())) {
        return false;
    }
    // This holds between two events: it begins once the first has been executed and ends when the
    // second has.
    if (ExecutedEvent(EventKey::F_MATSURIWOHIKAE) && !ExecutedEvent(EventKey::F_KURUSHIKUNAI) &&
        from == SceneName::StoreRoom) {
        return false;
    }
    return true;
}

bool InputReceiver::CanEnterStoreRoom(GameDate month) const {
    if (ExecutedEvent(EventKey::F_MATSURIWOHIKAE_S01) &&
        !ExecutedEvent(EventKey::F_MATSURIWOHIKAE)) {
        // In the stretch between these two events the room is shut for a single date, the one held
        // in the script parameter. If the parameter is 5, GameDate(5) is refused and other dates
        // are let in. The parameter is not read outside that stretch.
        return month != GameDate(_roomLockController->GetIntParam(FestivalDayParam()));
    }
    return true;
}

bool InputReceiver::CanEnterCockpit(GameDate month, GameTime time) const {
    // The order of these checks matters. This event shuts the cockpit for good, so it has to come
    // before the rules that would open it.
    if (ExecutedEvent(EventKey::B_SHOKUZAI)) {
        return false;
    }
    // Until this event has been executed, Benten's presence is enough, whatever the hour or month.
    if (!ExecutedEvent(EventKey::B_AYATSURUMONO) &&
        GetSceneOfCharacter(CharacterEnum::Benten) == SceneName::Cockpit) {
        return true;
    }
    if (ExecutedEvent(EventKey::B_KANOJONOSHINEN) || ExecutedEvent(EventKey::B_MACHIBITOKITARERI)) {
        return true;
    }
    // Reached with Benten present only after B_AYATSURUMONO, as the check above has returned
    // otherwise. Now hours, presence and month must all agree, and Kisaragi itself is still too
    // early. The hours are tested first, so outside them her room is not looked up.
    return time >= CockpitOpens && time <= CockpitCloses &&
           GetSceneOfCharacter(CharacterEnum::Benten) == SceneName::Cockpit &&
           month > GameDate::Kisaragi;
}

bool InputReceiver::CanEnterArchive(GameDate month, GameTime time) const {
    // Standing first, this closure also applies once J_CHIENOYAKATA has been executed. That event
    // lifts only the evening limit.
    if (ExecutedEvent(EventKey::E_KANNADUKI_S01) && month == GameDate::Kannaduki) {
        return false;
    }
    if (ExecutedEvent(EventKey::J_CHIENOYAKATA)) {
        return true;
    }
    // The limit is inclusive: 22:00 still lets the player in, 22:01 does not.
    return time <= ArchiveCloses;
}

}  // namespace vt
