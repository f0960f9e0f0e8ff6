#pragma once
// Named UI messages: a scene lists, in the "messages" field of its UiMessages
// component, the handlers each message calls
// ("BackCharacterDetailed": ["#charDetail/UiView:Show"]); UiSystem::Send (or
// UiMessages::Send from any component) calls them in every loaded scene that
// lists the name, so a screen can ask another scene's view to show without
// knowing it.

#include <map>
#include <string>
#include <string_view>

#include "engine/core/Component.hpp"
#include "engine/core/ComponentType.hpp"
#include "engine/core/HandlerList.hpp"

namespace vt::ui {

class UiMessages : public engine::Component {
public:
    using Table = std::map<std::string, engine::HandlerList, std::less<>>;

    void SetHandlers(std::string message, engine::HandlerList handlers) {
        _messages[std::move(message)] = std::move(handlers);
    }
    // Calls the handlers of the message in this scene; false when it lists none.
    bool Deliver(std::string_view message) const;
    // Sends to every loaded scene through the UI system; false when none listened.
    bool Send(std::string_view message) const;

    static void Describe(engine::ComponentType<UiMessages>& type);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Table _messages;
};

}  // namespace vt::ui
