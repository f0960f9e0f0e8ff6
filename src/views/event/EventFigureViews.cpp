/*
 * Registers the event stage's player, character, Daikoku and Fukurokuju figure components, each
 * under its class name.
 */
#include "views/event/EventFigureViews.hpp"

#include "engine/core/ComponentRegistry.hpp"
#include "views/event/EventCharacterFigureView.hpp"
#include "views/event/EventPlayerFigureView.hpp"
#include "views/event/EventSwitchFigureView.hpp"

namespace vt {

// Each lookup name is written out by hand, so it has to be kept in step with whatever refers to
// it.
void RegisterEventFigureViews(engine::ComponentRegistry& registry) {
    registry.Register<EventPlayerFigureView>("EventPlayerFigureView");
    registry.Register<EventCharacterFigureView>("EventCharacterFigureView");
    registry.Register<EventDaikokuFigureView>("EventDaikokuFigureView");
    registry.Register<EventFukurokujuFigureView>("EventFukurokujuFigureView");
}

}  // namespace vt
