/*
 * Writes the load question for a slot number and shows the popup in two separate calls, so
 * SetMessage has to come before PopUp, or the popup opens with whatever text it held before.
 */
#include "views/save/LoadConfirmDialogView.hpp"

#include "ui/views/UiView.hpp"
#include "ui/widgets/Text.hpp"
#include "views/save/SlotQuestion.hpp"

namespace vt {

void LoadConfirmDialogView::SetMessage(std::int32_t number) {
    if (ui::Text* text = _questionText.Get()) {
        text->SetText(SlotQuestion(LocalizeKey::AskToLoad, number));
    }
}

void LoadConfirmDialogView::PopUp() {
    if (ui::UiView* popup = _uiPopup.Get()) {
        popup->Show();
    }
}

void LoadConfirmDialogView::Describe(engine::ComponentType<LoadConfirmDialogView>& type) {
    type.Exposes<ILoadConfirmDialogView>()
        .Field("questionText", &LoadConfirmDialogView::_questionText)
        .Field("uiPopup", &LoadConfirmDialogView::_uiPopup);
}

}  // namespace vt
