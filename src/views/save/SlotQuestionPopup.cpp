/*
 * Each method looks its widget up through the handle when called and does nothing if there is
 * none.
 */
#include "views/save/SlotQuestionPopup.hpp"

#include "views/save/SlotQuestion.hpp"

namespace vt {

void SlotQuestionPopup::WriteQuestion(LocalizeKey key, std::int32_t number) {
    if (ui::Text* text = _questionText.Get()) {
        text->SetText(SlotQuestion(key, number));
    }
}

void SlotQuestionPopup::ShowPopup() {
    if (ui::UiView* popup = _uiPopup.Get()) {
        popup->Show();
    }
}

}  // namespace vt
