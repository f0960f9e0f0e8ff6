#pragma once
// What the rule worlds of the tests share: a scene list whose loads and
// unloads take one frame each, and the shared entities of the game wired to
// the signal bus as the game wires them (the clock, the player, the chat and
// every character hear pause and resume), on a manual frame loop. PlayWorld
// (the whole game below the adapters) and the event runner's EventWorld are
// built on it.

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "di/SignalBus.hpp"
#include "domain/EventKey.hpp"
#include "domain/ISceneLoader.hpp"
#include "domain/ISceneManager.hpp"
#include "domain/entities/CharacterPositionEntity.hpp"
#include "domain/entities/ChatEntity.hpp"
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
#include "rx/Subscription.hpp"
#include "support/controllers/FakeSaveController.hpp"
#include "tasks/FrameScheduler.hpp"
#include "usecases/ports/system/ILoadedScenes.hpp"

namespace vt::testing {

// The engine's scene list and the container's loader in one. Every load and
// unload finishes one frame after it starts; a load of a scene named in
// `FailingLoads` fails then instead. `Loaded` hears each scene whose load has
// finished, `Unloaded` each scene that has gone.
class PlayScenes final : public ISceneLoader, public ISceneManager, public ILoadedScenes {
public:
    PlayScenes(tasks::FrameScheduler& scheduler, const std::vector<std::string>& loaded);

    std::shared_ptr<ISceneOperation> LoadSceneAsync(std::string_view sceneName, LoadSceneMode mode,
                                                    ExtraBindings extraBindings,
                                                    LoadSceneRelationship relationship,
                                                    ExtraBindings extraBindingsLate) override;
    int SceneCount() const override { return static_cast<int>(_scenes.size()); }
    std::shared_ptr<IScene> GetSceneAt(int index) const override;
    std::shared_ptr<ISceneOperation> UnloadSceneAsync(
        const std::shared_ptr<IScene>& scene) override;
    std::int32_t Count() const override { return SceneCount(); }

    // The names in load order.
    std::vector<std::string> Names() const;

    std::set<std::string> FailingLoads;
    std::function<void(const std::string&)> Loaded;
    std::function<void(const std::string&)> Unloaded;

private:
    class Scene;
    class Operation;

    tasks::FrameScheduler& _scheduler;
    std::vector<std::shared_ptr<Scene>> _scenes;
};

// The entities of one game over `loaded` scenes, the player standing in
// `room`; the clock initialised and paused until a resume.
class WorldState {
public:
    WorldState(const std::vector<std::string>& loaded, SceneName room);
    WorldState(const WorldState&) = delete;
    WorldState& operator=(const WorldState&) = delete;

    // Runs frames of the usual length: loads, unloads and ends of frames go on.
    void Frames(int count = 1);
    // Runs frames until the scene list has settled (a few dozen).
    void Settle();
    // Whether the clock would add a minute on its next tick.
    bool IsPlayRunning() const { return !time->IsPaused(); }
    // The events recorded on one day.
    const std::vector<EventKey>& DoneOn(std::int32_t month) const;

    tasks::ManualFrameScheduler scheduler;
    std::shared_ptr<PlayScenes> scenes;
    std::shared_ptr<di::SignalBus> signalBus = std::make_shared<di::SignalBus>();

    std::vector<std::shared_ptr<CharacterPositionEntity>> characters;
    std::shared_ptr<ChatEntity> chat = std::make_shared<ChatEntity>();
    std::shared_ptr<EventEntity> event = std::make_shared<EventEntity>();
    std::shared_ptr<HpEntity> hp = std::make_shared<HpEntity>();
    std::shared_ptr<PlayerPositionEntity> player;
    std::shared_ptr<RelationshipEntity> relationship = std::make_shared<RelationshipEntity>();
    std::shared_ptr<SaveDataEntity> saveData = std::make_shared<SaveDataEntity>();
    std::shared_ptr<SceneEntity> scene;
    std::shared_ptr<StoryEntity> story = std::make_shared<StoryEntity>();
    std::shared_ptr<SystemDataEntity> systemData = std::make_shared<SystemDataEntity>();
    std::shared_ptr<TimeEntity> time;
    std::shared_ptr<TransitEntity> transit;
    std::shared_ptr<WeatherEntity> weather = std::make_shared<WeatherEntity>();
    std::shared_ptr<fakes::FakeSaveController> saveController;

private:
    std::vector<rx::Subscription> _routes;
};

}  // namespace vt::testing
