/*
 * Sends the name of an enum value as a message string through the engine's UI module, and logs a
 * warning if that fails.
 */
#include "views/character/EventSender.hpp"

#include "domain/EnumTraits.hpp"
#include "domain/Enumerations.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/EngineServices.hpp"
#include "engine/core/GameObject.hpp"
#include "log/Log.hpp"
#include "ui/UiSystem.hpp"

namespace vt {

void EventSender::SendBackCharacterDetailed() {
    const std::string message = EnumName(GameEventMessages::BackCharacterDetailed);
    ui::UiSystem* ui = Services().GetEngine().Module<ui::UiSystem>();
    // The null check comes first, so Send is never called without a module; both failures share
    // one warning.
    if (ui == nullptr || !ui->Send(message)) {
        log::Warning("{}: no scene answers the message '{}'", Owner().Path(), message);
    }
}

void EventSender::Describe(engine::ComponentType<EventSender>& type) {
    type.Exposes<IEventSender>();
}

}  // namespace vt
