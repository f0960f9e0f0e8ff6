#pragma once
// The debug console's side of the Common scene, which the views cannot build
// (the debug tools sit above them): the options page over the run's entities
// and the console with its options, bug-report and log tabs. The Common
// installer runs these bindings after its entities.
//
// Bound in Common's context by their own types: VantorelOptions and
// VantorelDebugConsole. The options reach the tap tester when the scene
// holds a DefaultDebugTapper bound by its type.

#include <functional>
#include <memory>

namespace vt::di {
class Context;
}
namespace vt::engine {
class ComponentRegistry;
class Engine;
class IImageCodec;
}
namespace vt::http {
class IHttpClient;
}
namespace vt::settings {
struct ServiceSettings;
}
namespace vt::tasks {
class FrameScheduler;
}

namespace vt::app {

// What the debug bindings use; every member outlives the Common scene.
struct DebugServices {
    engine::Engine& engine;
    tasks::FrameScheduler& scheduler;
    const settings::ServiceSettings& settings;
    http::IHttpClient& http;
    const engine::IImageCodec& codec;
};

std::function<void(di::Context& common)> DebugBindings(DebugServices services);

// The debug tools' scene components by their type names ("DefaultDebugTapper").
void RegisterDebugComponents(engine::ComponentRegistry& registry);

}  // namespace vt::app
