#include "views/save/SaveView.hpp"

#include "ui/views/UiView.hpp"
#include "ui/widgets/Button.hpp"
#include "views/WindowTransitions.hpp"

namespace vt {

void SaveView::Open() {
    if (ui::UiView* view = _saveUiView.Get()) {
        view->Show();
    }
}

void SaveView::OnClose() {
    CloseAsync().Forget();
}

tasks::Task<> SaveView::CloseAsync() {
    auto self = Self<SaveView>();
    for (const auto& slot : _saveSlots) {
        if (ui::Button* button = slot.Get()) {
            button->SetInteractable(false);
        }
    }
    tasks::Task<> hidden = HideWindowAsync(_saveUiView, DestroyToken());
    co_await hidden;
    for (std::size_t index = AutomaticSlots; index < _saveSlots.size(); ++index) {
        if (ui::Button* button = _saveSlots[index].Get()) {
            button->SetInteractable(true);
        }
    }
}

void SaveView::Describe(engine::ComponentType<SaveView>& type) {
    type.Exposes<ISaveView>()
        .Field("saveUiView", &SaveView::_saveUiView)
        .Field("saveSlots", &SaveView::_saveSlots)
        .Handler<&SaveView::Open>("Open")
        .Handler<&SaveView::OnClose>("OnClose");
}

}  // namespace vt
