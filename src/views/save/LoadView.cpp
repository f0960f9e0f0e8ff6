/*
 * Closes the load screen with its cards locked and puts the advert buttons' states back
 * afterwards.
 */
#include "views/save/LoadView.hpp"


namespace vt {

tasks::Task<> LoadView::CloseAsync() {
    auto self = Self<LoadView>();
    SetSlotsInteractable(false);
    std::vector<bool> advertStates;
    for (const auto& advert : _adButtons) {
        const ui::Button* button = advert.Get();
        // A handle without a button is recorded as false rather than skipped, so that
        // advertStates[index] still matches _adButtons[index] in the loop after the hide.
        advertStates.push_back(button != nullptr && button->Interactable());
    }
    tasks::Task<> hidden = HideScreenAsync();
    co_await hidden;
    SetSlotsInteractable(true);
    for (std::size_t index = 0; index < _adButtons.size(); ++index) {
        if (ui::Button* button = _adButtons[index].Get()) {
            button->SetInteractable(advertStates[index]);
        }
    }
}

void LoadView::Describe(engine::ComponentType<LoadView>& type) {
    type.Exposes<ILoadView>().Field("adButtons", &LoadView::_adButtons);
    DescribeSlotScreen(type, "loadUiView", "loadSlots");
}

}  // namespace vt
