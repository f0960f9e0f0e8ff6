#include "EventWorld.hpp"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "domain/Coordinate.hpp"
#include "domain/Direction.hpp"
#include "domain/EnumTraits.hpp"
#include "domain/GameField.hpp"
#include "domain/InitialPositionData.hpp"
#include "domain/PauseSignals.hpp"
#include "support/system/PauseRoutes.hpp"

namespace vt::testing {

class StageScenes::Scene final : public IScene {
public:
    Scene(std::string name, bool loaded) : name(std::move(name)), loaded(loaded) {}
    std::string Name() const override { return name; }
    bool IsLoaded() const override { return loaded; }

    std::string name;
    bool loaded;
};

class StageScenes::Operation final : public ISceneOperation {
public:
    bool IsDone() const override { return done; }
    std::exception_ptr Error() const override { return error; }

    bool done = false;
    std::exception_ptr error;
};

StageScenes::StageScenes(tasks::FrameScheduler& scheduler, const std::vector<std::string>& loaded)
    : _scheduler(scheduler) {
    for (const auto& name : loaded) {
        _scenes.push_back(std::make_shared<Scene>(name, true));
    }
}

std::shared_ptr<ISceneOperation> StageScenes::LoadSceneAsync(std::string_view sceneName,
                                                             LoadSceneMode, ExtraBindings,
                                                             LoadSceneRelationship, ExtraBindings) {
    auto scene = std::make_shared<Scene>(std::string(sceneName), false);
    auto operation = std::make_shared<Operation>();
    _scenes.push_back(scene);
    const bool fails = FailingLoads.contains(scene->name);
    _scheduler.AddPoller([this, scene, operation, fails] {
        if (fails) {
            _scenes.erase(std::remove(_scenes.begin(), _scenes.end(), scene), _scenes.end());
            operation->error =
                std::make_exception_ptr(std::runtime_error("scene " + scene->name + " is broken"));
        } else {
            scene->loaded = true;
            operation->done = true;
        }
        return true;
    });
    return operation;
}

std::shared_ptr<IScene> StageScenes::GetSceneAt(int index) const {
    return _scenes.at(static_cast<std::size_t>(index));
}

std::shared_ptr<ISceneOperation> StageScenes::UnloadSceneAsync(
    const std::shared_ptr<IScene>& scene) {
    auto operation = std::make_shared<Operation>();
    _scheduler.AddPoller([this, scene, operation] {
        _scenes.erase(std::remove(_scenes.begin(), _scenes.end(), scene), _scenes.end());
        operation->done = true;
        return true;
    });
    return operation;
}

std::vector<std::string> StageScenes::Names() const {
    std::vector<std::string> names;
    for (const auto& scene : _scenes) {
        names.push_back(scene->name);
    }
    return names;
}

fakes::FakeEventContentRepository::Row ContentRow(SceneName first, SceneName last, EventKey next,
                                                  bool isDarkening) {
    fakes::FakeEventContentRepository::Row row;
    row.FirstGameField = GameField(first);
    row.FirstCoordinate = Coordinate(1, 2);
    row.FirstDirection = Direction::Front;
    row.LastGameField = GameField(last);
    row.LastCoordinate = Coordinate(3, 4);
    row.LastDirection = Direction::Left;
    row.NextEvent = next;
    row.IsDarkening = isDarkening;
    return row;
}

EventWorld::EventWorld(SceneName room)
    : EventWorld({"Common", "Scenario", EnumName(room), "Daily"}, room) {
    signalBus->Fire<ResumeSignal>();
}

EventWorld::EventWorld(AtTitle) : EventWorld({"Common", "Scenario"}, SceneName::Common) {}

EventWorld::EventWorld(const std::vector<std::string>& loaded, SceneName room)
    : scenes(std::make_shared<StageScenes>(scheduler, loaded)),
      player(std::make_shared<PlayerPositionEntity>(Coordinate(0, 0), GameField(room),
                                                    Direction::Front, InitialPositionData{})),
      scene(std::make_shared<SceneEntity>(scenes)),
      time(std::make_shared<TimeEntity>(scheduler)),
      transit(TransitEntity::Create(scenes, scenes, scheduler)),
      saveController(std::make_shared<fakes::FakeSaveController>(scenes)) {
    for (const auto& member : EnumMembers<CharacterEnum>()) {
        if (member.value != CharacterEnum::Player) {
            characters.push_back(
                CharacterPositionEntity::Create(member.value, scheduler));
        }
    }
    WireSignals();
    time->Initialize();
    fades->TransitionAsyncCalls.CompleteAtOnce();
    loading->ShowViewAsyncCalls.CompleteAtOnce();
    loading->HideViewAsyncCalls.CompleteAtOnce();
    contents->Ready = true;
    conditions->Ready = true;

    // The clock rules' date count: how far the date moved at its last change,
    // kept in the event state and in the event snapshot.
    _dateCountRule =
        time->DateReactiveProperty().AsObservable().Subscribe([this](const GameDate& date) {
            const std::int32_t count = date.MonthValue() - saveData->Month;
            event->SetIncrementedDateCount(count);
            saveData->EventSaveData.IncrementedDateCount = count;
            saveData->Month = date.MonthValue();
        });
    _saves = saveController->SaveObservable().Subscribe(
        [this](std::int32_t slot) { savedSlots.push_back(slot); });

    runner = MakeRunner();
    runner->Initialize();
}

std::shared_ptr<ExecuteEventUseCase> EventWorld::MakeRunner() {
    return std::make_shared<ExecuteEventUseCase>(
        signalBus, characters, event, hp, player, relationship, saveData, scene, story, systemData,
        time, transit, weather, advData, saveController, titleButtons, characterInfo,
        eventPresenter, replayAds, loading, effects, fades, scenarioTitle, conditions, contents,
        random, scheduler);
}

void EventWorld::WireSignals() {
    std::vector<std::shared_ptr<IPausable>> pausables{time, player, chat};
    pausables.insert(pausables.end(), characters.begin(), characters.end());
    _routes = fakes::RoutePauseSignals(*signalBus, pausables);
}

EventWorld::~EventWorld() {
    if (runner) {
        runner->Dispose();
    }
    // Flows still waiting on a fake or on the frame loop are ended here, so
    // none is left suspended (and leaked) when the scheduler goes.
    for (int round = 0; round < 8; ++round) {
        while (eventPresenter->PlayAsyncCalls.WaitingCount() > 0) {
            eventPresenter->PlayAsyncCalls.Cancel();
        }
        while (fades->TransitionAsyncCalls.WaitingCount() > 0) {
            fades->TransitionAsyncCalls.Cancel();
        }
        while (replayAds->ShowAdAsyncCalls.WaitingCount() > 0) {
            replayAds->ShowAdAsyncCalls.Cancel();
        }
        Frames(4);
    }
}

void EventWorld::Frames(int count) {
    for (int i = 0; i < count; ++i) {
        scheduler.StepFrame();
    }
}

void EventWorld::Settle() {
    Frames(24);
}

void EventWorld::SetClock(GameDate date, GameTime clock) {
    const TimeEntity source(scheduler, date, clock);
    time->Reload(&source);
}

const std::vector<EventKey>& EventWorld::DoneOn(std::int32_t month) const {
    return event->EventMap().at(GameDate(month));
}

}  // namespace vt::testing
