#pragma once
// Sends the UI's "BackCharacterDetailed" message, which the scene answers by
// taking the UI back to the character detail page (after an event replayed
// from it has ended).

#include "adapters/presenters/character/IEventSender.hpp"
#include "engine/core/ComponentType.hpp"

namespace vt {

class EventSender final : public engine::Component, public IEventSender {
public:
    void SendBackCharacterDetailed() override;

    static void Describe(engine::ComponentType<EventSender>& type);
};

}  // namespace vt
