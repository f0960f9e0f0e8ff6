#pragma once
// Plays the story's events. An event starts when the judge ignites its key,
// when the player starts a new game (the opening), or when the player replays a
// seen event from the title's event list. The runner pauses play, switches to
// event mode in the event's first room, auto-saves slot 0, marks the event
// running and plays the scenario label named after the key; when the scenario
// has ended it records the event under the day it started and takes the way
// back: to daily mode in the event's last room, into the ending, past the
// skipped opening, or, after a replay, back to the title with the world reset.
// It also shows the loading view while a scenario chapter downloads, lets a
// pending next event lapse at every date change, runs the end of an event
// resumed from a save, and resets the world when the game returns to the title.
//
// One event at a time: ignitions, new games and replay choices are ignored
// while an event starts, runs or ends. A start or an end that fails clears the
// running flags and the event status of the HP, so no failure blocks every
// later event.
//
// Built once, with the `Scenario` scene, and kept for the whole run. Every
// reaction it starts from a stream holds the use case (and through it what it
// touches) until the reaction ends, also when the use case is disposed
// meanwhile. Main thread only.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "di/Lifecycle.hpp"
#include "domain/Coordinate.hpp"
#include "domain/Direction.hpp"
#include "domain/Enumerations.hpp"
#include "domain/EventKey.hpp"
#include "rx/CompositeDisposable.hpp"
#include "tasks/Cancellation.hpp"
#include "tasks/Task.hpp"

namespace vt {

namespace di {
class SignalBus;
}
namespace tasks {
class FrameScheduler;
}

class CharacterPositionEntity;
class EventEntity;
class HpEntity;
class PlayerPositionEntity;
class RelationshipEntity;
class SaveDataEntity;
class SceneEntity;
class StoryEntity;
class SystemDataEntity;
class TimeEntity;
class TransitEntity;
class WeatherEntity;
class IAdvDataController;
class ISaveController;
class ITitleButtonsController;
class ICharacterInfoPresenter;
class IEventPresenter;
class IEventListInterstitialAdsPresenter;
class ILoadingPresenter;
class IScenarioEffectPresenter;
class ISceneTransitionPresenter;
class IScenarioTitlePresenter;
class IEventConditionRepository;
class IEventContentRepository;
class IRandomSource;

class ExecuteEventUseCase final : public di::IInitializable,
                                  public di::IDisposable,
                                  public std::enable_shared_from_this<ExecuteEventUseCase> {
public:
    // Of ten draws, this many show the advert before a replay.
    static constexpr int ReplayAdChances = 1;
    static constexpr int ReplayAdDraws = 10;

    // The collaborators in the order the game binds them, then the chance of
    // the replay advert and the frame loop the waits run on (both must outlive
    // every reaction, that is, live for the whole run).
    ExecuteEventUseCase(
        std::shared_ptr<di::SignalBus> signalBus,
        const std::vector<std::shared_ptr<CharacterPositionEntity>>& characterPositionEntities,
        std::shared_ptr<EventEntity> eventEntity, std::shared_ptr<HpEntity> hpEntity,
        std::shared_ptr<PlayerPositionEntity> playerPositionEntity,
        std::shared_ptr<RelationshipEntity> relationshipEntity,
        std::shared_ptr<SaveDataEntity> saveDataEntity, std::shared_ptr<SceneEntity> sceneEntity,
        std::shared_ptr<StoryEntity> storyEntity,
        std::shared_ptr<SystemDataEntity> systemDataEntity, std::shared_ptr<TimeEntity> timeEntity,
        std::shared_ptr<TransitEntity> transitEntity, std::shared_ptr<WeatherEntity> weatherEntity,
        std::shared_ptr<IAdvDataController> advDataController,
        std::shared_ptr<ISaveController> saveController,
        std::shared_ptr<ITitleButtonsController> titleButtonsController,
        std::shared_ptr<ICharacterInfoPresenter> characterInfoPresenter,
        std::shared_ptr<IEventPresenter> eventPresenter,
        std::shared_ptr<IEventListInterstitialAdsPresenter> eventListInterstitialAdsPresenter,
        std::shared_ptr<ILoadingPresenter> loadingPresenter,
        std::shared_ptr<IScenarioEffectPresenter> scenarioEffectPresenter,
        std::shared_ptr<ISceneTransitionPresenter> sceneTransitionPresenter,
        std::shared_ptr<IScenarioTitlePresenter> scenarioTitlePresenter,
        std::shared_ptr<IEventConditionRepository> eventConditionRepository,
        std::shared_ptr<IEventContentRepository> eventContentRepository,
        std::shared_ptr<IRandomSource> random, tasks::FrameScheduler& scheduler);
    ExecuteEventUseCase(const ExecuteEventUseCase&) = delete;
    ExecuteEventUseCase& operator=(const ExecuteEventUseCase&) = delete;
    ~ExecuteEventUseCase() override;

    // Waits, once per frame, until the event tables are ready, then subscribes.
    // The use case must be owned by a shared_ptr.
    void Initialize() override;
    // Ends every subscription and a set-up still waiting; reactions already
    // under way run to their end.
    void Dispose() override;

    // Plays one event from its start to its end; `fromEventList` for a replay.
    tasks::Task<> ExecuteAsync(EventKey key, bool fromEventList);
    // What follows the end of an event's scenario: recording and the way back.
    tasks::Task<> PostExecuteEventAsync(EventKey key, bool fromEventList);
    // The skipped opening: the player wakes up in their room eighteen hours later.
    tasks::Task<> SkipAsync();
    // Replays a seen event from the title's event list, then resets the world.
    tasks::Task<> ReplayAsync(EventKey key);
    // Ends the character's room override when it lasts until the end of an event.
    void DisableOverrideScene(CharacterPositionEntity& character);
    // Returns the world to a new game's state; the player's position, the
    // scenes, the story streams and the system record are kept.
    void ResetAllEntities();
    // A fresh scenario parameter table with the player's name in it.
    void ResetScenarioParams();

    // Whether an event starts, runs or ends right now.
    bool IsBusy() const;

private:
    struct EventStart;
    // What a start changes before the event runs, so that a failed start can
    // put it back.
    struct StageBefore {
        SceneName field;
        SceneName baseScene;
        Coordinate coordinate;
        vt::Direction direction;
        EventKey nextEvent;
        EventKey eventSaveKey;
    };
    class PostEventScope;

    tasks::Task<> InitializeAsync();
    void Subscribe();
    void StartNewGame();
    // Runs a reaction detached, holding `owner` until it ends; what escapes it
    // is logged with `what`.
    static void RunDetached(std::shared_ptr<const void> owner, tasks::Task<> reaction,
                            std::string what);
    tasks::Task<> NewGameAsync();
    tasks::Task<> RecoverFailedStartAsync(bool fromEventList, bool transitBegun, bool screenDark,
                                          StageBefore before);
    tasks::Task<> PostExecuteStepsAsync(EventKey key, bool fromEventList);
    tasks::Task<> RecoverFailedEndAsync(EventKey key, bool fromEventList);
    bool DrawsReplayAd();

    std::shared_ptr<di::SignalBus> _signalBus;
    std::map<CharacterEnum, std::shared_ptr<CharacterPositionEntity>> _characterPositionEntities;
    std::shared_ptr<EventEntity> _eventEntity;
    std::shared_ptr<HpEntity> _hpEntity;
    std::shared_ptr<PlayerPositionEntity> _playerPositionEntity;
    std::shared_ptr<RelationshipEntity> _relationshipEntity;
    std::shared_ptr<SaveDataEntity> _saveDataEntity;
    std::shared_ptr<SceneEntity> _sceneEntity;
    std::shared_ptr<StoryEntity> _storyEntity;
    std::shared_ptr<SystemDataEntity> _systemDataEntity;
    std::shared_ptr<TimeEntity> _timeEntity;
    std::shared_ptr<TransitEntity> _transitEntity;
    std::shared_ptr<WeatherEntity> _weatherEntity;
    std::shared_ptr<IAdvDataController> _advDataController;
    std::shared_ptr<ISaveController> _saveController;
    std::shared_ptr<ITitleButtonsController> _titleButtonsController;
    std::shared_ptr<ICharacterInfoPresenter> _characterInfoPresenter;
    std::shared_ptr<IEventPresenter> _eventPresenter;
    std::shared_ptr<IEventListInterstitialAdsPresenter> _eventListInterstitialAdsPresenter;
    std::shared_ptr<ILoadingPresenter> _loadingPresenter;
    std::shared_ptr<IScenarioEffectPresenter> _scenarioEffectPresenter;
    std::shared_ptr<ISceneTransitionPresenter> _sceneTransitionPresenter;
    std::shared_ptr<IScenarioTitlePresenter> _scenarioTitlePresenter;
    std::shared_ptr<IEventConditionRepository> _eventConditionRepository;
    std::shared_ptr<IEventContentRepository> _eventContentRepository;
    std::shared_ptr<IRandomSource> _random;
    tasks::FrameScheduler& _scheduler;

    // From the acceptance of a start until the event is marked running (or the
    // start has failed): the running flag is not set yet then.
    bool _isStartingEvent = false;
    // While the end of an event runs.
    bool _isExecutingPostEvent = false;
    // Once both event tables are ready and the runner listens.
    bool _listening = false;
    // A start tapped before then: the title has already hidden itself, so the
    // loading screen stands until the tables are ready and the new game begins.
    bool _startWaiting = false;
    // Cancelled by Dispose: ends a set-up still waiting for the tables.
    tasks::CancellationTokenSource _lifetime;
    rx::CompositeDisposable _disposables;
};

}  // namespace vt
