/*
 * Works on the scene's view and buttons through handles, skipping those that resolve to nothing.
 */
#include "views/save/SlotScreen.hpp"

#include "views/WindowTransitions.hpp"

namespace vt {

void SlotScreen::ShowScreen() {
    if (ui::UiView* view = _screen.Get()) {
        view->Show();
    }
}

tasks::Task<> SlotScreen::HideScreenAsync() {
    return HideWindowAsync(_screen, DestroyToken());
}

// With six cards, `from` = 3 changes indices 3, 4 and 5; a start at or past the list's end changes
// none.
void SlotScreen::SetSlotsInteractable(bool interactable, std::size_t from) {
    for (std::size_t index = from; index < _slots.size(); ++index) {
        if (ui::Button* button = _slots[index].Get()) {
            button->SetInteractable(interactable);
        }
    }
}

}  // namespace vt
