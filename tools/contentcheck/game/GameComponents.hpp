#pragma once
// Every component type the game's scene files may name, registered as the
// program registers them: the engine's, the UI kit's, the audio module's, the
// adapters' devices and controllers, and the views. The content check builds
// the scenes with it.

namespace vt::engine {
class ComponentRegistry;
}

namespace vt::contentcheck {

void RegisterGameComponents(engine::ComponentRegistry& registry);

}  // namespace vt::contentcheck
