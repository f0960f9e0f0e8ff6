#include "contentgame/GameComponents.hpp"

#include "adapters/devices/AdapterComponents.hpp"
#include "audio/AudioComponents.hpp"
#include "debug/DebugComponents.hpp"
#include "engine/core/ComponentRegistry.hpp"
#include "engine/core/EngineComponents.hpp"
#include "ui/UiComponents.hpp"
#include "views/achievement/AchievementViews.hpp"
#include "views/audio/AudioViews.hpp"
#include "views/character/CharacterViews.hpp"
#include "views/ending/EndingViews.hpp"
#include "views/shell/ViewComponents.hpp"

namespace vt::contentcheck {

void RegisterGameComponents(engine::ComponentRegistry& registry) {
    engine::RegisterEngineComponents(registry);
    ui::RegisterUiComponents(registry);
    audio::RegisterAudioComponents(registry);
    RegisterAdapterComponents(registry);
    RegisterViewComponents(registry);
    RegisterAudioViews(registry);
    RegisterCharacterViews(registry);
    RegisterEndingViews(registry);
    RegisterAchievementViews(registry);
    debug::RegisterDebugComponents(registry);
}

}  // namespace vt::contentcheck
