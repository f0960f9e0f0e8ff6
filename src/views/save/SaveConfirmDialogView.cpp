/*
 * Writes the save question for a slot and opens its popup in one call, text first, so the popup
 * appears with the question already in place.
 */
#include "views/save/SaveConfirmDialogView.hpp"

#include "ui/views/UiView.hpp"
#include "ui/widgets/Text.hpp"
#include "views/save/SlotQuestion.hpp"

namespace vt {

void SaveConfirmDialogView::SetMessage(std::int32_t number) {
    if (ui::Text* text = _questionText.Get()) {
        text->SetText(SlotQuestion(LocalizeKey::AskToSave, number));
    }
    // The popup opens even when there is no text widget.
    if (ui::UiView* popup = _uiPopup.Get()) {
        popup->Show();
    }
}

void SaveConfirmDialogView::Describe(engine::ComponentType<SaveConfirmDialogView>& type) {
    type.Exposes<ISaveConfirmDialogView>()
        .Field("questionText", &SaveConfirmDialogView::_questionText)
        .Field("uiPopup", &SaveConfirmDialogView::_uiPopup);
}

}  // namespace vt
