// One frame of a room-sized scene (300 objects, 20 tweens, 10 colliders, 8 walking
// agents; target: under 300 µs of logic) and the load of such a scene from its
// files (target: under 5 ms).

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

#include "di/Context.hpp"
#include "engine/anim/TweenRunner.hpp"
#include "engine/assets/MemorySource.hpp"
#include "engine/core/ComponentRegistry.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/EngineComponents.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/nav/NavAgent2D.hpp"
#include "engine/render/RecordingRenderer.hpp"
#include "log/Log.hpp"
#include "tasks/FrameScheduler.hpp"

namespace {

using namespace vt::engine;

// A 12 x 6 room floor in three strips, with a table in the middle strip.
constexpr const char* RoomNav = R"({ "polygons": [
    [[-6, -3], [6, -3], [6, -1], [-6, -1]],
    [[-6, -1], [-1, -1], [-1, 1], [-6, 1]],
    [[1, -1], [6, -1], [6, 1], [1, 1]],
    [[-6, 1], [6, 1], [6, 3], [-6, 3]] ] })";

// 30 groups of 10 objects: each group a root with nine children; sprites on all,
// colliders on the first ten roots, agents on eight children.
std::string RoomScene() {
    // Camera and floor come first, so every group after them can simply begin with a comma.
    std::string objects = R"({ "name": "Camera", "tag": "MainCamera", "components": [ { "type": "Camera2D", "fields": { "sortByY": true } } ] },
        { "name": "Floor", "components": [ { "type": "NavMesh2D", "fields": { "mesh": "nav/Room" } } ] })";
    int agents = 0;
    for (int group = 0; group < 30; ++group) {
        const std::string id = "g" + std::to_string(group);
        // Ten groups to a row, in three rows two units apart. Group 13 lands at x = 3 - 5 = -2 and
        // y = 1 * 2 - 2.5 = -0.5; the division by 10 must stay an integer one to give whole rows.
        const float x = static_cast<float>(group % 10) - 5;
        const float y = static_cast<float>(group / 10) * 2 - 2.5F;
        objects += R"(, { "id": ")" + id + R"(", "name": "Group)" + std::to_string(group) + R"(", "position": [)" +
                   std::to_string(x) + ", " + std::to_string(y) + R"(], "components": [
            { "type": "SpriteRenderer", "fields": { "sprite": "sprites/prop", "sortingOrder": 1 } })";
        if (group < 10) {
            objects += R"(, { "type": "Collider2D", "fields": { "isTrigger": true, "size": [0.8, 0.8] } })";
        }
        objects += "] }";
        for (int child = 0; child < 9; ++child) {
            objects += R"(, { "parent": ")" + id + R"(", "name": "Part)" + std::to_string(child) +
                       R"(", "position": [0.1, 0.1], "components": [ { "type": "SpriteRenderer", "fields": { "sprite": "sprites/part" } })";
            // Multiples of three below 30 would give ten agents, so the counter stops at eight:
            // the first children of groups 0, 3, 6 and so on up to 21. This spreads the agents
            // over all three rows.
            if (child == 0 && agents < 8 && group % 3 == 0) {
                ++agents;
                objects += R"(, { "type": "NavAgent2D", "fields": { "speed": 2 } })";
            }
            objects += "] }";
        }
    }
    return R"({ "scene": "Room", "objects": [ )" + objects + " ] }";
}

// Owns everything the engine is given by reference or plain pointer. The engine is declared last,
// so it is built after those parts and goes before them.
class Room {
public:
    Room() {
        // Logging to the console would be counted in the timings, so it stays off for the life of
        // the room.
        vt::log::SetConsoleEnabled(false);
        // The scene file names its components by type, so the types have to be registered before a
        // load.
        RegisterEngineComponents(registry);
        files.Add("scenes/Room.scene.json", RoomScene());
        files.Add("nav/Room.nav.json", RoomNav);
        files.Add("sprites/prop.png", "png");
        files.Add("sprites/part.png", "png");
        engine = std::make_unique<Engine>(scheduler, files, registry);
        engine->SetRenderer(&renderer);
        engine->Scenes().SetProjectContext(&project);
    }
    ~Room() {
        // The engine is taken down by hand first, so that anything logged while it closes is still
        // kept off the console.
        engine.reset();
        vt::log::SetConsoleEnabled(true);
    }

    // LoadAdditive hands back an operation, and one frame is run before the scene is taken from
    // it. Callers use the result at once, so they rely on that single frame to finish the load.
    std::shared_ptr<Scene> Load() {
        const auto operation = engine->Scenes().LoadAdditive("Room");
        engine->RunFrame(std::chrono::milliseconds(16));
        return operation->GetScene();
    }

    vt::tasks::ManualFrameScheduler scheduler;
    MemorySource files;
    ComponentRegistry registry;
    RecordingRenderer renderer;
    vt::di::Context project{"Project"};
    std::unique_ptr<Engine> engine;
};

void BM_RoomFrame(benchmark::State& state) {
    Room room;
    const auto scene = room.Load();
    // Gathered once so that the search is not timed. The plain pointers hold because the scene is
    // not unloaded in this benchmark.
    std::vector<NavAgent2D*> agents;
    for (const auto& root : scene->Roots()) {
        for (NavAgent2D* agent : root->GetInChildren<NavAgent2D>(false)) {
            agents.push_back(agent);
        }
    }
    int tweens = 0;
    for (const auto& root : scene->Roots()) {
        // Camera and floor have no children and are passed over. Once twenty tweens exist, the
        // remaining groups are skipped too.
        if (tweens == 20 || root->Children().empty()) {
            continue;
        }
        // Agents sit on the first child of a group, so taking the last one keeps a tween and an
        // agent from moving the same object.
        GameObject& part = *root->Children().back();
        // Endless back and forth loops keep all twenty tweens running however many frames the
        // library decides to time.
        room.engine->Tweens()
            .Move(part, {part.GetTransform().Position().x, part.GetTransform().Position().y + 0.5F, 0}, 1)
            ->SetLoops(-1, vt::engine::LoopType::Yoyo);
        ++tweens;
    }
    const Vector3 targets[] = {{-5, -2, 0}, {5, 2, 0}, {5, -2, 0}, {-5, 2, 0}};
    std::size_t turn = 0;
    for (auto _ : state) {
        for (NavAgent2D* agent : agents) {
            // A path is asked for only when an agent has none, so path searches fall in some
            // frames and not in others. The turn counter is shared: eight idle agents in one frame
            // get corners 0, 1, 2, 3, 0, 1, 2, 3.
            if (!agent->HasPath()) {
                agent->SetDestination(targets[turn++ % 4]);
            }
        }
        room.engine->RunFrame(std::chrono::milliseconds(16));
    }
    // The counters show whether the scene came out as planned, with 8 agents and 20 tweens.
    state.counters["agents"] = static_cast<double>(agents.size());
    state.counters["tweens"] = tweens;
    state.counters["drawn"] = static_cast<double>(room.renderer.LastFrame().Size());
}
BENCHMARK(BM_RoomFrame)->Unit(benchmark::kMicrosecond);

void BM_RoomLoadFromFiles(benchmark::State& state) {
    Room room;
    for (auto _ : state) {
        const auto scene = room.Load();
        benchmark::DoNotOptimize(scene.get());
        // Unloading is left out of the timing, but it gets a frame of its own before the next
        // load, so that scenes do not pile up from one iteration to the next.
        state.PauseTiming();
        const auto unload = room.engine->Scenes().Unload(scene);
        room.engine->RunFrame(std::chrono::milliseconds(16));
        state.ResumeTiming();
    }
}
BENCHMARK(BM_RoomLoadFromFiles)->Unit(benchmark::kMillisecond);

}  // namespace
