#include "ui/widgets/Button.hpp"

namespace vt::ui {

void Button::Click() {
    if (!IsActiveAndEnabled() || !IsInteractable()) {
        return;
    }
    // The handlers may destroy this button: keep it until they are done.
    const auto self = Self<Button>();
    _onClick.Invoke();
    _clicked.OnNext();
}

void Button::OnPointerClick(PointerEventData&) {
    Click();
}

void Button::Describe(engine::ComponentType<Button>& type) {
    DescribeSelectable(type);
    type.Field("onClick", &Button::_onClick).Handler<&Button::Click>("Click");
}

}  // namespace vt::ui
