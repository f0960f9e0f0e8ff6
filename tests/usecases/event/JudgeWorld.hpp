#pragma once
// The world an event judge sees, for the judge's tests: the shared entities as
// the project binds them (seven character positions, the clock on a manual
// scheduler, weather, relationships, events, story, chat, the player, the
// scenes) and recording fakes of the tables and the scenario parameters.
//
// It starts in play: four scenes loaded, the player in the `Deck` on Satsuki
// at noon, sunny, every character scheduled in the `Cafeteria`, and every event
// key with a condition row that never holds (a window from Shiwasu to Mutsuki),
// so a test opens only the events it is about. `Open(key)` gives an event a row
// that holds now.

#include <memory>
#include <string>
#include <vector>

#include "domain/Coordinate.hpp"
#include "domain/Direction.hpp"
#include "domain/EnumTraits.hpp"
#include "domain/GameDate.hpp"
#include "domain/GameField.hpp"
#include "domain/GameTime.hpp"
#include "domain/ISceneManager.hpp"
#include "domain/ISceneOperation.hpp"
#include "domain/InitialPositionData.hpp"
#include "domain/entities/CharacterPositionEntity.hpp"
#include "domain/entities/ChatEntity.hpp"
#include "domain/entities/EventEntity.hpp"
#include "domain/entities/PlayerPositionEntity.hpp"
#include "domain/entities/RelationshipEntity.hpp"
#include "domain/entities/SceneEntity.hpp"
#include "domain/entities/StoryEntity.hpp"
#include "domain/entities/TimeEntity.hpp"
#include "domain/entities/WeatherEntity.hpp"
#include "rx/CompositeDisposable.hpp"
#include "support/controllers/FakeAdvDataController.hpp"
#include "support/repositories/FakeEventConditionRepository.hpp"
#include "support/repositories/FakeEventContentRepository.hpp"
#include "support/repositories/FakePositionRepository.hpp"
#include "support/system/FakeLoadedScenes.hpp"
#include "tasks/FrameScheduler.hpp"
#include "usecases/event/EventReachabilityFilters.hpp"
#include "usecases/event/JudgeEventsConditionUseCase.hpp"

namespace vt::testing {

// The scene entity reads the loaded scenes only when it is built; the judge
// reads the count through its own port. Nothing is loaded here.
class NoScenes final : public ISceneManager {
public:
    int SceneCount() const override { return 0; }
    std::shared_ptr<IScene> GetSceneAt(int) const override { return nullptr; }
    std::shared_ptr<ISceneOperation> UnloadSceneAsync(const std::shared_ptr<IScene>&) override {
        return nullptr;
    }
};

class JudgeWorld {
public:
    using Row = fakes::FakeEventConditionRepository::Row;

    JudgeWorld() {
        loadedScenes->SceneCount = fakes::FakeLoadedScenes::Playing;
        scene->ChangeFieldScene(SceneName::Deck);
        for (const auto& member : EnumMembers<CharacterEnum>()) {
            if (member.value == CharacterEnum::Player) {
                continue;
            }
            characters.push_back(
                CharacterPositionEntity::Create(member.value, scheduler));
            positions->Scenes[member.value] = SceneName::Cafeteria;
        }
        for (const auto& member : EnumMembers<EventKey>()) {
            conditions->Rows[member.value] = NeverRow();
            contents->Rows[member.value] = {};
        }
        conditions->Ready = true;
        contents->Ready = true;
        positions->Ready = true;
    }

    // A row whose month window never opens.
    static Row NeverRow() {
        Row row;
        row.StartGameDate = GameDate::Shiwasu;
        row.EndGameDate = GameDate::Mutsuki;
        return row;
    }

    // Gives the event a row that holds now and answers it for changes.
    Row& Open(EventKey key) { return conditions->Rows[key] = Row{}; }

    CharacterPositionEntity& Character(CharacterEnum character) {
        return *characters.at(static_cast<std::size_t>(ToInt(character) - 1));
    }

    EventReachabilityFilters MakeFilters() {
        return EventReachabilityFilters(characters, event, relationship, scene, story, time,
                                        weather, adv, conditions, contents, positions,
                                        loadedScenes);
    }

    std::shared_ptr<JudgeEventsConditionUseCase> MakeJudge() {
        return std::make_shared<JudgeEventsConditionUseCase>(
            characters, chat, event, player, relationship, scene, story, time, weather, adv,
            conditions, contents, positions, loadedScenes, scheduler);
    }

    // Stands in for the event runner: records every ignition and, as the runner
    // does, switches the base scene to `Event` before the ignition returns.
    void ListenAsRunner() {
        for (const auto& [key, ignition] : story->IgniteObservables()) {
            ignition
                .Subscribe([this](const EventKey& ignited) {
                    ignitions.push_back(ignited);
                    scene->ChangeBaseScene(SceneName::Event);
                })
                .AddTo(runner);
        }
    }

    tasks::ManualFrameScheduler scheduler;
    std::shared_ptr<TimeEntity> time =
        std::make_shared<TimeEntity>(scheduler, GameDate::Satsuki, GameTime::Noon);
    std::vector<std::shared_ptr<CharacterPositionEntity>> characters;
    std::shared_ptr<ChatEntity> chat = std::make_shared<ChatEntity>();
    std::shared_ptr<EventEntity> event = std::make_shared<EventEntity>();
    std::shared_ptr<PlayerPositionEntity> player = std::make_shared<PlayerPositionEntity>(
        Coordinate(0, 0), GameField(SceneName::Deck), Direction::Front, InitialPositionData{});
    std::shared_ptr<RelationshipEntity> relationship = std::make_shared<RelationshipEntity>();
    std::shared_ptr<SceneEntity> scene =
        std::make_shared<SceneEntity>(std::make_shared<NoScenes>());
    std::shared_ptr<StoryEntity> story = std::make_shared<StoryEntity>();
    std::shared_ptr<WeatherEntity> weather = std::make_shared<WeatherEntity>();
    std::shared_ptr<fakes::FakeAdvDataController> adv =
        std::make_shared<fakes::FakeAdvDataController>();
    std::shared_ptr<fakes::FakeEventConditionRepository> conditions =
        std::make_shared<fakes::FakeEventConditionRepository>();
    std::shared_ptr<fakes::FakeEventContentRepository> contents =
        std::make_shared<fakes::FakeEventContentRepository>();
    std::shared_ptr<fakes::FakePositionRepository> positions =
        std::make_shared<fakes::FakePositionRepository>();
    std::shared_ptr<fakes::FakeLoadedScenes> loadedScenes =
        std::make_shared<fakes::FakeLoadedScenes>();

    std::vector<EventKey> ignitions;
    rx::CompositeDisposable runner;
};

}  // namespace vt::testing
