#pragma once
// Registers the save and load screens' components under the names scene files
// use: SlotView, SaveView, LoadView, SaveConfirmDialogView,
// LoadConfirmDialogView, SaveWaitingView.

namespace vt::engine {
class ComponentRegistry;
}

namespace vt {

void RegisterSaveViews(engine::ComponentRegistry& registry);

}  // namespace vt
