/*
 * Reads a table of message names and handler lists from scene data and runs the list filed under a
 * name. While enabled, the component is registered with the UI system. Send goes through that
 * system, and Deliver looks only in this component's own table.
 */
#include "ui/views/UiMessages.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/EngineServices.hpp"
#include "engine/core/FieldCodec.hpp"
#include "ui/UiSystem.hpp"

namespace vt::engine {
// Stands ahead of Describe, whose Field call needs this codec for the table type.
template <>
struct FieldCodec<ui::UiMessages::Table> {
    static void Read(const nlohmann::json& value, ui::UiMessages::Table& out, FieldReader& reader) {
        if (!value.is_object()) {
            reader.Warn("expected {\"Message\": [\"#id/Type:Method\"]}");
            return;
        }
        for (const auto& [name, handlers] : value.items()) {
            HandlerList list;
            FieldCodec<HandlerList>::Read(handlers, list, reader);
            // A name already in the table gets its list replaced; names absent from the data stay.
            out[name] = std::move(list);
        }
    }
};
}  // namespace vt::engine

namespace vt::ui {

bool UiMessages::Deliver(std::string_view message) const {
    const auto found = _messages.find(message);
    if (found == _messages.end()) {
        return false;
    }
    found->second.Invoke();
    // True means the name is listed, even if its handler list is empty.
    return true;
}

bool UiMessages::Send(std::string_view message) const {
    UiSystem* ui = Services().GetEngine().Module<UiSystem>();
    // Without a UI system only this component's own handlers can answer.
    return ui != nullptr ? ui->Send(message) : Deliver(message);
}

void UiMessages::OnEnable() {
    if (UiSystem* ui = Services().GetEngine().Module<UiSystem>()) {
        ui->AddMessages(this);
    }
}

// Takes back the raw pointer that OnEnable handed over.
void UiMessages::OnDisable() {
    if (UiSystem* ui = Services().GetEngine().Module<UiSystem>()) {
        ui->RemoveMessages(this);
    }
}

void UiMessages::Describe(engine::ComponentType<UiMessages>& type) {
    type.Field("messages", &UiMessages::_messages);
}

}  // namespace vt::ui
