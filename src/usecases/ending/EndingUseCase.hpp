#pragma once
// The end of a playthrough. The scenarios name the characters whose ending
// the player qualifies for (the ending candidates); when the year ends with
// more than one, the player chooses one of them in a short scenario; and once
// an ending event's scenario has finished, the credits roll, the ending screen
// sums the year up (the ending, the events of every day, how close each
// character came) and closing it returns to the title.
//
// The candidates live in the event state and, for saving, in the save mirror's
// list. The choice narrows both, so a slot saved after the choice and loaded
// again offers only the chosen ending.
//
// Flows that fail part-way never leave the game stuck: a failed selection
// releases the scenario, goes back to daily mode and resumes play with the
// candidates it had (the judge then starts the ending of the best-ranked
// one); a failed ending sequence still records the ending as seen and returns
// to the title. Missing table rows show empty texts, with a warning. Play that
// goes on because the tables start no ending at all gets the screen back.
//
// Built once, with the `Scenario` scene, and kept for the whole run. Every
// flow it starts holds the use case until the flow ends. Main thread only.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "di/Lifecycle.hpp"
#include "domain/Enumerations.hpp"
#include "domain/EventKey.hpp"
#include "domain/GameDate.hpp"
#include "domain/GameTime.hpp"
#include "rx/CompositeDisposable.hpp"
#include "tasks/FrameScheduler.hpp"
#include "tasks/Task.hpp"
#include "usecases/ports/PortTypes.hpp"

namespace vt {

namespace di {
class SignalBus;
}

class AudioEntity;
class EventEntity;
class HpEntity;
class PlayerPositionEntity;
class RelationshipEntity;
class SaveDataEntity;
class SceneEntity;
class SystemDataEntity;
class TimeEntity;
class TransitEntity;
class LocalizeManager;
class IAdvDataController;
class ICommandEndingSelect;
class IEndingPresenter;
class IEndingSelectPresenter;
class IEventPresenter;
class ISceneTransitionPresenter;
class ICharacterInfoRepository;
class IEndingInfoRepository;
class IEventContentRepository;
class ILocalClock;

class EndingUseCase final : public di::IInitializable,
                            public di::IDisposable,
                            public std::enable_shared_from_this<EndingUseCase> {
public:
    // The scenario label of the ending selection, and the scenario parameter
    // that holds the character picked there (its number; 0 for none).
    static constexpr const char* EndingSelectLabel = "EndingSelect";
    static constexpr const char* EndingCharacterParam = "ending_character";

    // The collaborators in the order the game binds them, then the device's
    // clock (the date of the ending), the text table (its language), the scene
    // state (whether an event has started) and the frame loop; all must live
    // for the whole run.
    EndingUseCase(std::shared_ptr<di::SignalBus> signalBus,
                  std::shared_ptr<AudioEntity> audioEntity,
                  std::shared_ptr<EventEntity> eventEntity, std::shared_ptr<HpEntity> hpEntity,
                  std::shared_ptr<PlayerPositionEntity> playerPositionEntity,
                  std::shared_ptr<const RelationshipEntity> relationshipEntity,
                  std::shared_ptr<SaveDataEntity> saveDataEntity,
                  std::shared_ptr<SystemDataEntity> systemDataEntity,
                  std::shared_ptr<TimeEntity> timeEntity,
                  std::shared_ptr<TransitEntity> transitEntity,
                  std::shared_ptr<IAdvDataController> advDataController,
                  std::shared_ptr<const ICommandEndingSelect> commandEndingSelect,
                  std::shared_ptr<IEndingPresenter> endingPresenter,
                  std::shared_ptr<const IEndingSelectPresenter> endingSelectPresenter,
                  std::shared_ptr<IEventPresenter> eventPresenter,
                  std::shared_ptr<ISceneTransitionPresenter> sceneTransitionPresenter,
                  std::shared_ptr<const ICharacterInfoRepository> characterInfoRepository,
                  std::shared_ptr<const IEndingInfoRepository> endingInfoRepository,
                  std::shared_ptr<const IEventContentRepository> eventContentRepository,
                  std::shared_ptr<const ILocalClock> localClock,
                  std::shared_ptr<const LocalizeManager> localize,
                  std::shared_ptr<const SceneEntity> sceneEntity, tasks::FrameScheduler& scheduler);
    EndingUseCase(const EndingUseCase&) = delete;
    EndingUseCase& operator=(const EndingUseCase&) = delete;
    ~EndingUseCase() override;

    // Subscribes to the candidates, the pick, the selection, the ending and
    // the closing of the ending screen. The use case must be owned by a shared_ptr.
    void Initialize() override;
    void Dispose() override;

    // A character becomes an ending candidate.
    void AddEndingCharacter(CharacterEnum character);
    // Passes the character picked on the selection screen to the scenario and
    // lets the scenario go on.
    void PassChoice(CharacterEnum character);
    // The year's end with several candidates: the selection scenario, the
    // choice, the night's sleep of `sleepLength` and the resume of play.
    tasks::Task<> SelectEndingAsync(GameTime sleepLength);
    // After the scenario of the ending event `key`: credits, ending screen.
    tasks::Task<> PlayEndingAsync(EventKey key);
    // The player closed the ending screen.
    tasks::Task<> ReturnToTitleAsync();

    // The date and time of the ending as the ending screen shows it:
    // "2024年03月05日 09:07" in Japanese, "2024-03-05 09:07" otherwise.
    static std::string FormatTimeText(LocalDateTime time, bool isJapanese);
    // The character a number of the scenario names, when it names a candidate
    // one at all: 1 to 7; 0 (the player) and any other number name none.
    static std::optional<CharacterEnum> ChosenCharacter(std::optional<std::int32_t> number);

private:
    struct SelectionProgress;

    tasks::Task<> SelectionStepsAsync(GameTime sleepLength, SelectionProgress& progress);
    tasks::Task<> RecoverFailedSelectionAsync(GameTime sleepLength,
                                              const SelectionProgress& progress);
    // Reads the pick out of the scenario, clears it there and narrows the
    // candidates to it.
    void TakeChoice();
    tasks::Task<> EndingStepsAsync(EventKey key, LocalDateTime began, bool& recorded,
                                   bool& revealed);
    tasks::Task<> RecoverFailedEndingAsync(EventKey key, bool recorded, bool revealed);

    std::string CharacterNameOf(EventKey key) const;
    std::string TitleOf(EventKey key) const;
    std::map<GameDate, std::vector<std::string>> EventTitlesByDay() const;
    std::vector<RelationshipRank> InterestRanks() const;
    void ResumeUnlessEventStarted();
    // Reveals the screen when no event has taken it over.
    tasks::Task<> RevealUnlessEventStartedAsync();
    void RunDetached(tasks::Task<> flow, std::string what);

    std::shared_ptr<di::SignalBus> _signalBus;
    std::shared_ptr<AudioEntity> _audioEntity;
    std::shared_ptr<EventEntity> _eventEntity;
    std::shared_ptr<HpEntity> _hpEntity;
    std::shared_ptr<PlayerPositionEntity> _playerPositionEntity;
    std::shared_ptr<const RelationshipEntity> _relationshipEntity;
    std::shared_ptr<SaveDataEntity> _saveDataEntity;
    std::shared_ptr<SystemDataEntity> _systemDataEntity;
    std::shared_ptr<TimeEntity> _timeEntity;
    std::shared_ptr<TransitEntity> _transitEntity;
    std::shared_ptr<IAdvDataController> _advDataController;
    std::shared_ptr<const ICommandEndingSelect> _commandEndingSelect;
    std::shared_ptr<IEndingPresenter> _endingPresenter;
    std::shared_ptr<const IEndingSelectPresenter> _endingSelectPresenter;
    std::shared_ptr<IEventPresenter> _eventPresenter;
    std::shared_ptr<ISceneTransitionPresenter> _sceneTransitionPresenter;
    std::shared_ptr<const ICharacterInfoRepository> _characterInfoRepository;
    std::shared_ptr<const IEndingInfoRepository> _endingInfoRepository;
    std::shared_ptr<const IEventContentRepository> _eventContentRepository;
    std::shared_ptr<const ILocalClock> _localClock;
    std::shared_ptr<const LocalizeManager> _localize;
    std::shared_ptr<const SceneEntity> _sceneEntity;
    tasks::FrameScheduler& _scheduler;
    rx::CompositeDisposable _disposables;
};

}  // namespace vt
