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
#include "support/playthrough/WorldState.hpp"
#include "support/presenters/FakeChatPresenter.hpp"
#include "support/presenters/FakeDailyPositionPresenter.hpp"
#include "support/presenters/FakeSceneTransitionPresenter.hpp"
#include "support/presenters/FakeTriggerPresenter.hpp"
#include "support/repositories/FakeEventConditionRepository.hpp"
#include "support/repositories/FakePositionRepository.hpp"
#include "tasks/FrameScheduler.hpp"

namespace vt::testing {

// The shared entities of free play in one room, with the fakes the daily
// rules reach the screens and the repositories through; play runs.
struct DailyWorld : WorldState {
    explicit DailyWorld(SceneName room = SceneName::Corridor)
        : WorldState({"Common", "Scenario", std::string(EnumName(room)), "Daily"}, room) {
        for (const auto& member : EnumMembers<CharacterEnum>()) {
            if (member.value != CharacterEnum::Player) {
                positions->Scenes[member.value] = SceneName::Cafeteria;
            }
        }
        positions->Ready = true;
        conditions->Ready = true;
        fades->TransitionAsyncCalls.CompleteAtOnce();

        pauses.push_back(
            signalBus->Subscribe<PauseSignal>([this](const PauseSignal&) { ++pauseCount; }));
        pauses.push_back(
            signalBus->Subscribe<ResumeSignal>([this](const ResumeSignal&) { ++resumeCount; }));
        // Play runs, as in free play.
        signalBus->Fire<ResumeSignal>();
        pauseCount = 0;
        resumeCount = 0;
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

    std::shared_ptr<AudioEntity> audio = std::make_shared<AudioEntity>();
    std::shared_ptr<fakes::FakeCommandChangePosition> commandChangePosition =
        std::make_shared<fakes::FakeCommandChangePosition>();
    std::shared_ptr<fakes::FakePlayerController> playerController =
        std::make_shared<fakes::FakePlayerController>();
    std::shared_ptr<fakes::FakeRoomLockController> roomLock =
        std::make_shared<fakes::FakeRoomLockController>();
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

    std::vector<rx::Subscription> pauses;
    int pauseCount = 0;
    int resumeCount = 0;
};

}  // namespace vt::testing
