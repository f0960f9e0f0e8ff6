#include "contentgame/GameComponents.hpp"

#include "audio/AudioComponents.hpp"
#include "debug/DebugComponents.hpp"
#include "engine/core/ComponentRegistry.hpp"
#include "engine/core/EngineComponents.hpp"
#include "ui/UiComponents.hpp"
#include "views/shell/ViewComponents.hpp"

namespace vt::contentcheck {

// The program's own list, so the check knows exactly the types the game does.
void RegisterGameComponents(engine::ComponentRegistry& registry) {
    engine::RegisterEngineComponents(registry);
    ui::RegisterUiComponents(registry);
    audio::RegisterAudioComponents(registry);
    vt::RegisterGameComponents(registry);
    debug::RegisterDebugComponents(registry);
}

}  // namespace vt::contentcheck
