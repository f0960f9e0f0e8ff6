#include "views/save/LoadView.hpp"

#include "ui/views/UiView.hpp"
#include "ui/widgets/Button.hpp"
#include "views/WindowTransitions.hpp"

namespace vt {

namespace {

void SetAllInteractable(const std::vector<engine::ComponentHandle<ui::Button>>& buttons, bool interactable) {
    for (const auto& slot : buttons) {
        if (ui::Button* button = slot.Get()) {
            button->SetInteractable(interactable);
        }
    }
}

}  // namespace

void LoadView::Open() {
    if (ui::UiView* view = _loadUiView.Get()) {
        view->Show();
    }
}

void LoadView::OnClose() {
    CloseAsync().Forget();
}

tasks::Task<> LoadView::CloseAsync() {
    auto self = Self<LoadView>();
    SetAllInteractable(_loadSlots, false);
    std::vector<bool> advertStates;
    for (const auto& advert : _adButtons) {
        const ui::Button* button = advert.Get();
        advertStates.push_back(button != nullptr && button->Interactable());
    }
    tasks::Task<> hidden = HideWindowAsync(_loadUiView, DestroyToken());
    co_await hidden;
    SetAllInteractable(_loadSlots, true);
    for (std::size_t index = 0; index < _adButtons.size(); ++index) {
        if (ui::Button* button = _adButtons[index].Get()) {
            button->SetInteractable(advertStates[index]);
        }
    }
}

void LoadView::Describe(engine::ComponentType<LoadView>& type) {
    type.Exposes<ILoadView>()
        .Field("loadUiView", &LoadView::_loadUiView)
        .Field("loadSlots", &LoadView::_loadSlots)
        .Field("adButtons", &LoadView::_adButtons)
        .Handler<&LoadView::Open>("Open")
        .Handler<&LoadView::OnClose>("OnClose");
}

}  // namespace vt
