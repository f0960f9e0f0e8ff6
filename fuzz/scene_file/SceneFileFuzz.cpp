// Scene files, read and built by the engine as a load does: any text either
// fails the load (malformed JSON, not an object) or builds a scene, with
// warnings for every bad member; nothing crashes, and the scene unloads again.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "di/Context.hpp"
#include "engine/assets/MemorySource.hpp"
#include "engine/core/ComponentRegistry.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/EngineComponents.hpp"
#include "engine/core/SceneManager.hpp"
#include "fuzz/Fuzz.hpp"
#include "tasks/FrameScheduler.hpp"

namespace {

struct World {
    World() {
        vt::engine::RegisterEngineComponents(registry);
        files.Add("nav/Room.nav.json", R"({ "polygons": [ [[0, 0], [4, 0], [4, 4], [0, 4]] ] })");
        files.Add("anim/Figure.controller.json", R"({ "states": [ { "name": "A", "clip": "anim/A" } ] })");
        files.Add("anim/A.clip.json", R"({ "frames": ["sprites/a"], "events": [ { "time": 0, "handler": "X" } ] })");
        engine = std::make_unique<vt::engine::Engine>(scheduler, files, registry);
    }
    vt::tasks::ManualFrameScheduler scheduler;
    vt::engine::MemorySource files;
    vt::engine::ComponentRegistry registry;
    std::unique_ptr<vt::engine::Engine> engine;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vt::fuzz::Start();
    static World world;
    world.files.Add("scenes/Fuzz.scene.json", std::string(vt::fuzz::AsText(data, size)));
    auto& scenes = world.engine->Scenes();
    const auto load = scenes.LoadAdditive("Fuzz");
    world.engine->RunFrame(std::chrono::milliseconds(16));
    vt::fuzz::Check(load->IsDone(), "a load from memory finishes in its first frame");
    if (load->Error() == nullptr) {
        world.engine->RunFrame(std::chrono::milliseconds(16));
        const auto unload = scenes.Unload(load->GetScene());
        world.engine->RunFrame(std::chrono::milliseconds(16));
        vt::fuzz::Check(unload->IsDone(), "the scene unloads in one frame");
    }
    vt::fuzz::Check(scenes.SceneCount() == 0, "no scene is left behind");
    return 0;
}
