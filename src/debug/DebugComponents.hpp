#pragma once
// The debug tools' scene components by their type names: the tap tester
// ("DefaultDebugTapper"), which the Common scene places for the debug options
// and the room's walk-to-point input.

namespace vt::engine {
class ComponentRegistry;
}

namespace vt::debug {

void RegisterDebugComponents(engine::ComponentRegistry& registry);

}  // namespace vt::debug
