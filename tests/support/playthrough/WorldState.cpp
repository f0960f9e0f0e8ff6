/*
 * Keeps a list of scenes that changes through pollers on the frame scheduler, and builds the
 * shared entities on top of it. A load or unload call only queues a poller and hands back an
 * operation; the poller later edits the list, calls `Loaded` or `Unloaded` and then marks the
 * operation done. Scenes, clock, transit and characters share one scheduler, so queued work waits
 * until that scheduler is stepped, as `Frames` and `Settle` do.
 */
#include "support/playthrough/WorldState.hpp"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "domain/Coordinate.hpp"
#include "domain/Direction.hpp"
#include "domain/EnumTraits.hpp"
#include "domain/GameDate.hpp"
#include "domain/GameField.hpp"
#include "domain/ISceneOperation.hpp"
#include "domain/InitialPositionData.hpp"
#include "support/system/PauseRoutes.hpp"

namespace vt::testing {

class PlayScenes::Scene final : public IScene {
public:
    Scene(std::string name, bool loaded) : name(std::move(name)), loaded(loaded) {}
    std::string Name() const override { return name; }
    bool IsLoaded() const override { return loaded; }

    std::string name;
    bool loaded;
};

class PlayScenes::Operation final : public ISceneOperation {
public:
    bool IsDone() const override { return done; }
    std::exception_ptr Error() const override { return error; }

    bool done = false;
    // Set instead of `done` when a load fails, so a failed operation carries an error and still
    // reports not done.
    std::exception_ptr error;
};

PlayScenes::PlayScenes(tasks::FrameScheduler& scheduler, const std::vector<std::string>& loaded)
    : _scheduler(scheduler) {
    for (const auto& name : loaded) {
        _scenes.push_back(std::make_shared<Scene>(name, true));
    }
}

std::shared_ptr<ISceneOperation> PlayScenes::LoadSceneAsync(std::string_view sceneName,
                                                            LoadSceneMode, ExtraBindings,
                                                            LoadSceneRelationship, ExtraBindings) {
    auto scene = std::make_shared<Scene>(std::string(sceneName), false);
    auto operation = std::make_shared<Operation>();
    // Listed at once with `loaded` false, so `SceneCount` and `Names` include the scene while its
    // load is pending.
    _scenes.push_back(scene);
    // Read when the load starts: changing `FailingLoads` afterwards does not affect a load already
    // queued.
    const bool fails = FailingLoads.contains(scene->name);
    _scheduler.AddPoller([this, scene, operation, fails] {
        if (fails) {
            _scenes.erase(std::remove(_scenes.begin(), _scenes.end(), scene), _scenes.end());
            operation->error =
                std::make_exception_ptr(std::runtime_error("scene " + scene->name + " is broken"));
            return true;
        }
        // The scene's installer builds its rules before the load counts as done.
        scene->loaded = true;
        if (Loaded) {
            Loaded(scene->name);
        }
        operation->done = true;
        return true;
    });
    return operation;
}

std::shared_ptr<IScene> PlayScenes::GetSceneAt(int index) const {
    // A bad index throws std::out_of_range; a negative one becomes a huge size_t and throws as
    // well.
    return _scenes.at(static_cast<std::size_t>(index));
}

std::shared_ptr<ISceneOperation> PlayScenes::UnloadSceneAsync(const std::shared_ptr<IScene>& scene) {
    auto operation = std::make_shared<Operation>();
    _scheduler.AddPoller([this, scene, operation] {
        // The scene stays listed until this poller runs. It is erased before `Unloaded` is called,
        // so the callback sees the list without it.
        _scenes.erase(std::remove(_scenes.begin(), _scenes.end(), scene), _scenes.end());
        if (Unloaded) {
            Unloaded(scene->Name());
        }
        operation->done = true;
        return true;
    });
    return operation;
}

std::vector<std::string> PlayScenes::Names() const {
    std::vector<std::string> names;
    for (const auto& scene : _scenes) {
        names.push_back(scene->name);
    }
    return names;
}

WorldState::WorldState(const std::vector<std::string>& loaded, SceneName room)
    : scenes(std::make_shared<PlayScenes>(scheduler, loaded)),
      player(std::make_shared<PlayerPositionEntity>(Coordinate(0, 0), GameField(room),
                                                    Direction::Front, InitialPositionData{})),
      scene(std::make_shared<SceneEntity>(scenes)),
      time(std::make_shared<TimeEntity>(scheduler)),
      transit(TransitEntity::Create(scenes, scenes, scheduler)),
      saveController(std::make_shared<fakes::FakeSaveController>(scenes)) {
    for (const auto& member : EnumMembers<CharacterEnum>()) {
        // The player is skipped because `player` is its entity.
        if (member.value != CharacterEnum::Player) {
            characters.push_back(CharacterPositionEntity::Create(member.value, scheduler));
        }
    }
    // The characters must exist by now: the routes are made from this list, so one added later
    // would not hear pause and resume.
    std::vector<std::shared_ptr<IPausable>> pausables{time, player, chat};
    pausables.insert(pausables.end(), characters.begin(), characters.end());
    _routes = fakes::RoutePauseSignals(*signalBus, pausables);
    time->Initialize();
}

void WorldState::Frames(int count) {
    for (int i = 0; i < count; ++i) {
        scheduler.StepFrame();
    }
}

void WorldState::Settle() {
    // A fixed count, with no check that the list is quiet.
    Frames(24);
}

const std::vector<EventKey>& WorldState::DoneOn(std::int32_t month) const {
    // at() needs an entry for the day; there is no fallback to an empty list.
    return event->EventMap().at(GameDate(month));
}

}  // namespace vt::testing
