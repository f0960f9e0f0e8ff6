#pragma once
// A character's detail screen, open from the title and during play: the
// character's names, description and list of story events. An event never seen
// in any playthrough keeps its place in the list but shows a hidden title (and
// section 0); its condition is hidden too unless the player unlocked it with a
// reveal advert within the last hour. During a playthrough the screen also
// gets the events reachable now and the events done in this playthrough; on
// the title screen it gets neither.
//
// Each request waits, once per frame, until the characters' and the events'
// tables have arrived, then shows the screen; a request runs on its own and a
// failure ends only that request (logged). Dispose ends the waiting requests.
//
// Bound once for the whole run, owned by a shared_ptr. Keeps no state between
// openings. Main thread only.

#include <memory>

#include "di/Lifecycle.hpp"
#include "domain/Enumerations.hpp"
#include "domain/ScenarioInfo.hpp"
#include "rx/CompositeDisposable.hpp"
#include "tasks/Cancellation.hpp"
#include "tasks/FrameScheduler.hpp"
#include "tasks/Task.hpp"

namespace vt {

class EventEntity;
class SystemDataEntity;
class ICharacterInfoPresenter;
class ICharacterInfoRepository;
class IEventContentRepository;
class ILoadedScenes;
class LocalizeManager;

class CharacterInfoUseCase final : public di::IInitializable,
                                   public di::IDisposable,
                                   public std::enable_shared_from_this<CharacterInfoUseCase> {
public:
    // The scenes loaded at the title (`Common` and `Scenario`); more means a
    // playthrough is in progress.
    static constexpr std::int32_t TitleSceneCount = 2;

    // The scheduler runs the waits for the tables and must outlive the use
    // case; the text table says whether the language is English.
    CharacterInfoUseCase(std::shared_ptr<const EventEntity> eventEntity,
                         std::shared_ptr<const SystemDataEntity> systemDataEntity,
                         std::shared_ptr<ICharacterInfoPresenter> characterInfoPresenter,
                         std::shared_ptr<const ICharacterInfoRepository> characterInfoRepository,
                         std::shared_ptr<const IEventContentRepository> eventContentRepository,
                         std::shared_ptr<const ILoadedScenes> loadedScenes,
                         std::shared_ptr<const LocalizeManager> localize,
                         tasks::FrameScheduler& scheduler);
    CharacterInfoUseCase(const CharacterInfoUseCase&) = delete;
    CharacterInfoUseCase& operator=(const CharacterInfoUseCase&) = delete;

    void Initialize() override;
    void Dispose() override;

private:
    static tasks::Task<> ShowAsync(std::shared_ptr<CharacterInfoUseCase> self,
                                   CharacterEnum character);
    // One entry of the event list, as the screen shows it.
    static tasks::Task<ScenarioInfo> ProcessEntryAsync(std::shared_ptr<CharacterInfoUseCase> self,
                                                       ScenarioInfo info);

    std::shared_ptr<const EventEntity> _eventEntity;
    std::shared_ptr<const SystemDataEntity> _systemDataEntity;
    std::shared_ptr<ICharacterInfoPresenter> _characterInfoPresenter;
    std::shared_ptr<const ICharacterInfoRepository> _characterInfoRepository;
    std::shared_ptr<const IEventContentRepository> _eventContentRepository;
    std::shared_ptr<const ILoadedScenes> _loadedScenes;
    std::shared_ptr<const LocalizeManager> _localize;
    tasks::FrameScheduler& _scheduler;
    rx::CompositeDisposable _disposables;
    tasks::CancelOnDispose _lifetime;
};

}  // namespace vt
