/*
 * Binds each view class to a string key in the registry; the keys are literals, so renaming a
 * class does not change the name it is registered under.
 */
#include "views/save/SaveViews.hpp"

#include "engine/core/ComponentRegistry.hpp"
#include "views/save/LoadConfirmDialogView.hpp"
#include "views/save/LoadView.hpp"
#include "views/save/SaveConfirmDialogView.hpp"
#include "views/save/SaveView.hpp"
#include "views/save/SaveWaitingView.hpp"
#include "views/save/SlotView.hpp"

namespace vt {

void RegisterSaveViews(engine::ComponentRegistry& registry) {
    registry.Register<SlotView>("SlotView");
    registry.Register<SaveView>("SaveView");
    registry.Register<LoadView>("LoadView");
    registry.Register<SaveConfirmDialogView>("SaveConfirmDialogView");
    registry.Register<LoadConfirmDialogView>("LoadConfirmDialogView");
    registry.Register<SaveWaitingView>("SaveWaitingView");
}

}  // namespace vt
