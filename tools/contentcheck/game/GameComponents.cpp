#include "contentgame/GameComponents.hpp"

#include "audio/AudioComponents.hpp"
#include "debug/DebugComponents.hpp"
#include "engine/core/ComponentRegistry.hpp"
#include "engine/core/EngineComponents.hpp"
#include "ui/UiComponents.hpp"
#include "views/atmosphere/AtmosphereViews.hpp"
#include "views/boot/BootViews.hpp"
#include "views/calendar/CalendarViews.hpp"
#include "views/event/EventFigureViews.hpp"
#include "views/field/FieldViews.hpp"
#include "views/hud/HudViews.hpp"
#include "views/language/LocalizedText.hpp"
#include "views/rewardad/RewardAdViews.hpp"
#include "views/save/SaveViews.hpp"
#include "views/shell/ViewComponents.hpp"
#include "views/title/TitleViews.hpp"
#include "views/tutorial/TutorialViews.hpp"

namespace vt::contentcheck {

void RegisterGameComponents(engine::ComponentRegistry& registry) {
    engine::RegisterEngineComponents(registry);
    ui::RegisterUiComponents(registry);
    audio::RegisterAudioComponents(registry);
    vt::RegisterGameComponents(registry);
    // The screens' areas the shell's list does not name (the program registers
    // them itself); registering a type twice only replaces it with itself.
    RegisterFieldViews(registry);
    RegisterEventFigureViews(registry);
    RegisterAtmosphereViews(registry);
    RegisterBootViews(registry);
    RegisterTitleViews(registry);
    RegisterSaveViews(registry);
    RegisterRewardAdViews(registry);
    RegisterHudViews(registry);
    RegisterCalendarViews(registry);
    RegisterTutorialViews(registry);
    RegisterLanguageViews(registry);
    debug::RegisterDebugComponents(registry);
}

}  // namespace vt::contentcheck
