// The second half of the event runner: what follows an event's scenario (the
// record of the event and the way back), the skipped opening, the replay from
// the event list and the reset of the world at the title.

#include <exception>
#include <optional>
#include <string>

#include "di/SignalBus.hpp"
#include "domain/EnumTraits.hpp"
#include "domain/EventKeyExtend.hpp"
#include "domain/EventSaveData.hpp"
#include "domain/GameDate.hpp"
#include "domain/GameTime.hpp"
#include "domain/Hp.hpp"
#include "domain/IRandomSource.hpp"
#include "domain/PauseSignals.hpp"
#include "domain/PlayersName.hpp"
#include "domain/Weather.hpp"
#include "domain/entities/CharacterPositionEntity.hpp"
#include "domain/entities/EventEntity.hpp"
#include "domain/entities/HpEntity.hpp"
#include "domain/entities/PlayerPositionEntity.hpp"
#include "domain/entities/RelationshipEntity.hpp"
#include "domain/entities/SaveDataEntity.hpp"
#include "domain/entities/SceneEntity.hpp"
#include "domain/entities/StoryEntity.hpp"
#include "domain/entities/SystemDataEntity.hpp"
#include "domain/entities/TimeEntity.hpp"
#include "domain/entities/TransitEntity.hpp"
#include "domain/entities/WeatherEntity.hpp"
#include "log/Log.hpp"
#include "usecases/event/ExecuteEventUseCase.hpp"
#include "usecases/ports/controllers/IAdvDataController.hpp"
#include "usecases/ports/presenters/ICharacterInfoPresenter.hpp"
#include "usecases/ports/presenters/IEventListInterstitialAdsPresenter.hpp"
#include "usecases/ports/presenters/IScenarioEffectPresenter.hpp"
#include "usecases/ports/presenters/IScenarioTitlePresenter.hpp"
#include "usecases/ports/presenters/ISceneTransitionPresenter.hpp"
#include "usecases/ports/repositories/IEventConditionRepository.hpp"
#include "usecases/ports/repositories/IEventContentRepository.hpp"

namespace vt {

namespace {

// The scenario flag with which the player chose to skip the opening.
constexpr const char* OpeningSkipFlag = "G_OPENING_SKIP";
// The skipped opening wakes the player this much later, with this much HP back.
constexpr GameTime OpeningSkipSpan{18, 0};
constexpr std::int32_t OpeningSkipRecovery = 100;

// The main event a played key is recorded under: a part counts as its main
// event, whose whole family is recorded; a section records itself.
EventKey RecordedKey(EventKey key) {
    if (!EventKeyExtend::IsPartEvent(key)) {
        return key;
    }
    const EventKey main = EventKeyExtend::GetOriginalFromPart(key);
    if (main == EventKey::EMPTY) {
        log::Warning("Event {} is a part without a main event; it is recorded by itself",
                     EnumName(key));
        return key;
    }
    return main;
}

}  // namespace

// Marks the end of an event as running while it lives. When the end did not
// get through, it also closes the event and the HP's event status on the way
// out, so that a failed end never blocks every later event.
class ExecuteEventUseCase::PostEventScope {
public:
    explicit PostEventScope(ExecuteEventUseCase& owner) : _owner(owner) {
        _owner._isExecutingPostEvent = true;
    }
    ~PostEventScope() {
        _owner._isExecutingPostEvent = false;
        if (!_succeeded) {
            _owner._eventEntity->FinishEvent();
            _owner._hpEntity->SetEvent(HpEntity::HpEvent::End);
        }
    }
    PostEventScope(const PostEventScope&) = delete;
    PostEventScope& operator=(const PostEventScope&) = delete;

    void Succeeded() { _succeeded = true; }

private:
    ExecuteEventUseCase& _owner;
    bool _succeeded = false;
};

tasks::Task<> ExecuteEventUseCase::PostExecuteEventAsync(EventKey key, bool fromEventList) {
    const auto self = shared_from_this();
    std::exception_ptr failure;
    {
        PostEventScope scope(*this);
        try {
            co_await PostExecuteStepsAsync(key, fromEventList);
            scope.Succeeded();
        } catch (...) {
            failure = std::current_exception();
        }
    }
    if (failure) {
        co_await RecoverFailedEndAsync(key, fromEventList);
        std::rethrow_exception(failure);
    }
}

tasks::Task<> ExecuteEventUseCase::PostExecuteStepsAsync(EventKey key, bool fromEventList) {
    // The date count is 0 unless the date changed during the event; then it is
    // the last change (1, or -11 at the year end), so this is the day the event
    // started, also across the year end.
    const GameDate startDay = _timeEntity->DateReactiveProperty().Value() -
                              GameDate(_eventEntity->IncrementedDateCount());

    co_await _sceneTransitionPresenter->TransitionAsync(Fade::In);
    for (const auto& [character, entity] : _characterPositionEntities) {
        DisableOverrideScene(*entity);
    }
    const SceneName lastField = _eventContentRepository->LastGameField(key).SceneName();
    const Coordinate lastCoordinate = _eventContentRepository->LastCoordinate(key);
    const Direction lastDirection = _eventContentRepository->LastDirection(key);

    if (fromEventList) {
        // A replay records nothing and leaves the world as the title had it.
        co_await _transitEntity->RemoveFieldsAsync();
        ResetAllEntities();
        _scenarioEffectPresenter->Disabled();
    } else {
        // Whichever member of a family was played, the main event and all of
        // its parts are recorded together, main event first.
        const EventKey recorded = RecordedKey(key);
        _eventEntity->AddToMap(startDay, recorded);
        _systemDataEntity->UpdateEventList(recorded);
        _saveDataEntity->EventSaveData = EventSaveData();
        for (const EventKey part : EventKeyExtend::GetParts(recorded)) {
            _eventEntity->AddToMap(startDay, part);
            _systemDataEntity->UpdateEventList(part);
        }

        if (EventKeyExtend::IsEnding(key)) {
            // The ending takes over; the screen stays dark. The event is over,
            // so HP leaves its event floor as after any other event.
            _eventEntity->FinishEvent();
            _hpEntity->SetEvent(HpEntity::HpEvent::End);
            _eventEntity->CompleteScenario(key);
            co_return;
        }
        if (key == EventKey::G_OPENING_S01 && _advDataController->GetFlagCond(OpeningSkipFlag)) {
            co_await SkipAsync();
            _storyEntity->SetNext(EventKey::EMPTY);
            co_return;
        }

        _sceneEntity->ChangeFieldScene(lastField);
        _sceneEntity->ChangeBaseScene(SceneName::Daily);
        co_await _transitEntity->TransitModeAsync(lastField, SceneName::Daily);
        _playerPositionEntity->SetPosition(lastCoordinate, lastDirection);
        _playerPositionEntity->EnterRoom(lastField);
        _signalBus->Fire<ResumeSignal>();
    }

    co_await _sceneTransitionPresenter->TransitionAsync(Fade::Out);
    _hpEntity->SetEvent(HpEntity::HpEvent::End);
}

tasks::Task<> ExecuteEventUseCase::RecoverFailedEndAsync(EventKey key, bool fromEventList) {
    const auto self = shared_from_this();
    log::Warning("Event {} did not end cleanly; it is closed so that later events can start",
                 EnumName(key));
    try {
        co_await _sceneTransitionPresenter->TransitionAsync(Fade::Out);
    } catch (const std::exception& error) {
        log::Warning("Revealing the screen after a failed event end failed: {}", error.what());
    }
    // At the title the world stays paused.
    if (!fromEventList) {
        _signalBus->Fire<ResumeSignal>();
    }
}

tasks::Task<> ExecuteEventUseCase::SkipAsync() {
    const auto self = shared_from_this();
    // The opening counts as seen on the first day; its part is not recorded.
    _eventEntity->AddToMap(GameDate(0), EventKey::G_OPENING);
    _systemDataEntity->UpdateEventList(EventKey::G_OPENING);
    _sceneEntity->ChangeFieldScene(SceneName::PlayersRoom);
    _sceneEntity->ChangeBaseScene(SceneName::Daily);
    co_await _transitEntity->TransitModeAsync(SceneName::PlayersRoom, _sceneEntity->BaseScene());
    _playerPositionEntity->EnterRoom(SceneName::PlayersRoom);
    _playerPositionEntity->GetUp();
    _timeEntity->TimeIncrement(OpeningSkipSpan);
    _hpEntity->Recover(Hp(OpeningSkipRecovery));
    co_await _sceneTransitionPresenter->TransitionAsync(Fade::Out);
    _hpEntity->SetEvent(HpEntity::HpEvent::End);
    _signalBus->Fire<ResumeSignal>();
    _eventEntity->FinishEvent();
}

void ExecuteEventUseCase::DisableOverrideScene(CharacterPositionEntity& character) {
    if (character.OverrideStatus() == OverrideSceneExpired::EndOfEvent) {
        character.ExpiredOverrideField();
    }
}

bool ExecuteEventUseCase::DrawsReplayAd() {
    return _random->Range(0, ReplayAdDraws) < ReplayAdChances;
}

tasks::Task<> ExecuteEventUseCase::ReplayAsync(EventKey key) {
    const auto self = shared_from_this();
    // Held from the choice on, so that a second choice during the advert is dropped.
    _isStartingEvent = true;

    // Everything the replay needs is read before anything changes.
    GameDate day;
    GameTime time;
    vt::Weather weather;
    SceneName field = SceneName::Common;
    try {
        day = _eventConditionRepository->StartGameDate(key);
        time = GameTime::GetMidTime(_eventConditionRepository->StartGameTime(key),
                                    _eventConditionRepository->EndGameTime(key));
        weather = _eventConditionRepository->Weather(key).value_or(vt::Weather());
        field = _eventContentRepository->FirstGameField(key).SceneName();
    } catch (...) {
        _isStartingEvent = false;
        throw;
    }
    // 00:00 would count as reaching midnight when the clock takes it and move
    // the replay a day on; the first minute of the day keeps the event's day.
    if (time == GameTime(0, 0)) {
        time = GameTime(0, 1);
    }

    if (DrawsReplayAd()) {
        try {
            co_await _eventListInterstitialAdsPresenter->ShowAdAsync();
        } catch (const std::exception& error) {
            log::Warning("The advert before a replay failed; the replay goes on: {}", error.what());
        }
    }

    _eventEntity->StartEventLog();
    {
        TimeEntity replayTime(_scheduler, day, time);
        _timeEntity->Reload(&replayTime);
        WeatherEntity replayWeather(weather, vt::Weather());
        _weatherEntity->Reload(&replayWeather);
    }
    _sceneEntity->ChangeFieldScene(field);
    ResetScenarioParams();

    std::exception_ptr failure;
    try {
        co_await ExecuteAsync(key, true);
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        // The title must not keep the replay's clock and weather.
        ResetAllEntities();
        std::rethrow_exception(failure);
    }
    _characterInfoPresenter->SendMessageBack();
}

void ExecuteEventUseCase::ResetAllEntities() {
    for (const auto& [character, entity] : _characterPositionEntities) {
        const auto fresh = CharacterPositionEntity::Create(character, _scheduler);
        entity->Reload(fresh.get());
    }
    {
        const EventEntity fresh;
        _eventEntity->Reload(&fresh);
    }
    {
        const HpEntity fresh;
        _hpEntity->Reload(&fresh);
    }
    {
        const RelationshipEntity fresh;
        _relationshipEntity->Reload(&fresh);
    }
    {
        const SaveDataEntity fresh;
        _saveDataEntity->Reload(&fresh);
    }
    {
        const TimeEntity fresh(_scheduler);
        _timeEntity->Reload(&fresh);
    }
    {
        const WeatherEntity fresh;
        _weatherEntity->Reload(&fresh);
    }
    ResetScenarioParams();
}

void ExecuteEventUseCase::ResetScenarioParams() {
    _scenarioTitlePresenter->GameStart();
    // Until the system record has arrived there is no name yet: the default.
    const std::optional<PlayersName>& name = _systemDataEntity->PlayersName();
    _advDataController->SendPlayersName(name ? *name : PlayersName(std::string()));
}

}  // namespace vt
