#pragma once
// A small world of free play for the rules of the room: the shared entities
// wired to the signal bus as the game wires them, a scene list with a room and
// the `Daily` base scene loaded (loads take one frame), and recording fakes of
// the ports the daily rules use. Fades finish at once; the rules under test
// are built by each test.

#include <memory>
#include <string>
#include <vector>

#include "di/SignalBus.hpp"
#include "domain/Coordinate.hpp"
#include "domain/Direction.hpp"
#include "domain/EnumTraits.hpp"
#include "domain/InitialPositionData.hpp"
#include "domain/PauseSignals.hpp"
#include "domain/entities/AudioEntity.hpp"
#include "domain/entities/CharacterPositionEntity.hpp"
#include "domain/entities/ChatEntity.hpp"
#include "domain/entities/EventEntity.hpp"
#include "domain/entities/PlayerPositionEntity.hpp"
#include "domain/entities/RelationshipEntity.hpp"
#include "domain/entities/SaveDataEntity.hpp"
#include "domain/entities/SceneEntity.hpp"
#include "domain/entities/StoryEntity.hpp"
#include "domain/entities/TimeEntity.hpp"
#include "domain/entities/TransitEntity.hpp"
#include "domain/entities/WeatherEntity.hpp"
#include "rx/Subscription.hpp"
#include "support/commands/FakeCommands.hpp"
#include "support/controllers/FakePlayerController.hpp"
#include "support/controllers/FakeRoomLockController.hpp"
#include "support/controllers/FakeSaveController.hpp"
#include "support/playthrough/PlayWorld.hpp"
#include "support/presenters/FakeChatPresenter.hpp"
#include "support/presenters/FakeDailyPositionPresenter.hpp"
#include "support/presenters/FakeSceneTransitionPresenter.hpp"
#include "support/presenters/FakeTriggerPresenter.hpp"
#include "support/repositories/FakeEventConditionRepository.hpp"
#include "support/repositories/FakePositionRepository.hpp"
#include "support/system/PauseRoutes.hpp"
#include "tasks/FrameScheduler.hpp"

namespace vt::testing {

struct DailyWorld {
    explicit DailyWorld(SceneName room = SceneName::Corridor)
        : scenes(std::make_shared<PlayScenes>(
              scheduler, std::vector<std::string>{"Common", "Scenario", std::string(EnumName(room)),
                                                  "Daily"})),
          player(std::make_shared<PlayerPositionEntity>(Coordinate(0, 0), GameField(room),
                                                        Direction::Front, InitialPositionData{})),
          scene(std::make_shared<SceneEntity>(scenes)),
          time(std::make_shared<TimeEntity>(scheduler)),
          transit(TransitEntity::Create(scenes, scenes, scheduler)),
          saveController(std::make_shared<fakes::FakeSaveController>(scenes)) {
        for (const auto& member : EnumMembers<CharacterEnum>()) {
            if (member.value != CharacterEnum::Player) {
                characters.push_back(CharacterPositionEntity::Create(member.value, scheduler));
                positions->Scenes[member.value] = SceneName::Cafeteria;
            }
        }
        positions->Ready = true;
        conditions->Ready = true;
        fades->TransitionAsyncCalls.CompleteAtOnce();

        std::vector<std::shared_ptr<IPausable>> pausables{time, player, chat};
        pausables.insert(pausables.end(), characters.begin(), characters.end());
        routes = fakes::RoutePauseSignals(*signalBus, pausables);
        pauses.push_back(
            signalBus->Subscribe<PauseSignal>([this](const PauseSignal&) { ++pauseCount; }));
        pauses.push_back(
            signalBus->Subscribe<ResumeSignal>([this](const ResumeSignal&) { ++resumeCount; }));
        time->Initialize();
        // Play runs, as in free play.
        signalBus->Fire<ResumeSignal>();
        pauseCount = 0;
        resumeCount = 0;
    }

    void Frames(int count = 1) {
        for (int i = 0; i < count; ++i) {
            scheduler.StepFrame();
        }
    }
    void Milliseconds(std::int64_t milliseconds) { scheduler.AdvanceMilliseconds(milliseconds); }
    // Sets the clock without the minutes in between.
    void SetClock(GameDate date, GameTime time) {
        auto fresh = std::make_shared<TimeEntity>(scheduler, date, time);
        this->time->Reload(fresh.get());
    }
    // Records an event as done on a day.
    void Done(EventKey key, GameDate day = GameDate::Mutsuki) { event->AddToMap(day, key); }
    std::shared_ptr<CharacterPositionEntity> Character(CharacterEnum character) const {
        return characters.at(static_cast<std::size_t>(character) - 1);
    }

    tasks::ManualFrameScheduler scheduler;
    std::shared_ptr<PlayScenes> scenes;
    std::shared_ptr<di::SignalBus> signalBus = std::make_shared<di::SignalBus>();

    std::vector<std::shared_ptr<CharacterPositionEntity>> characters;
    std::shared_ptr<AudioEntity> audio = std::make_shared<AudioEntity>();
    std::shared_ptr<ChatEntity> chat = std::make_shared<ChatEntity>();
    std::shared_ptr<EventEntity> event = std::make_shared<EventEntity>();
    std::shared_ptr<PlayerPositionEntity> player;
    std::shared_ptr<RelationshipEntity> relationship = std::make_shared<RelationshipEntity>();
    std::shared_ptr<SaveDataEntity> saveData = std::make_shared<SaveDataEntity>();
    std::shared_ptr<SceneEntity> scene;
    std::shared_ptr<StoryEntity> story = std::make_shared<StoryEntity>();
    std::shared_ptr<TimeEntity> time;
    std::shared_ptr<TransitEntity> transit;
    std::shared_ptr<WeatherEntity> weather = std::make_shared<WeatherEntity>();

    std::shared_ptr<fakes::FakeCommandChangePosition> commandChangePosition =
        std::make_shared<fakes::FakeCommandChangePosition>();
    std::shared_ptr<fakes::FakePlayerController> playerController =
        std::make_shared<fakes::FakePlayerController>();
    std::shared_ptr<fakes::FakeRoomLockController> roomLock =
        std::make_shared<fakes::FakeRoomLockController>();
    std::shared_ptr<fakes::FakeSaveController> saveController;
    std::shared_ptr<fakes::FakeChatPresenter> chatPresenter =
        std::make_shared<fakes::FakeChatPresenter>();
    std::shared_ptr<fakes::FakeDailyPositionPresenter> positionPresenter =
        std::make_shared<fakes::FakeDailyPositionPresenter>();
    std::shared_ptr<fakes::FakeSceneTransitionPresenter> fades =
        std::make_shared<fakes::FakeSceneTransitionPresenter>();
    std::shared_ptr<fakes::FakeTriggerPresenter> triggers =
        std::make_shared<fakes::FakeTriggerPresenter>();
    std::shared_ptr<fakes::FakeEventConditionRepository> conditions =
        std::make_shared<fakes::FakeEventConditionRepository>();
    std::shared_ptr<fakes::FakePositionRepository> positions =
        std::make_shared<fakes::FakePositionRepository>();

    std::vector<rx::Subscription> routes;
    std::vector<rx::Subscription> pauses;
    int pauseCount = 0;
    int resumeCount = 0;
};

}  // namespace vt::testing
