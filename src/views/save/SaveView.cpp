/*
 * Closing brackets the awaited hide with two interactability changes: all cards go off first, and
 * those from index 3 come back afterwards.
 */
#include "views/save/SaveView.hpp"

namespace vt {

tasks::Task<> SaveView::CloseAsync() {
    auto self = Self<SaveView>();
    SetSlotsInteractable(false);
    tasks::Task<> hidden = HideScreenAsync();
    co_await hidden;
    SetSlotsInteractable(true, AutomaticSlots);
}

void SaveView::Describe(engine::ComponentType<SaveView>& type) {
    type.Exposes<ISaveView>();
    DescribeSlotScreen(type, "saveUiView", "saveSlots");
}

}  // namespace vt
