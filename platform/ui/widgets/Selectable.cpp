/*
 * Decides which of three tints the target graphic wears, from the pressed flag and the
 * interactable state. Pointer events and SetInteractable update the tint at once, and LateUpdate
 * applies it again because canvas groups can change without telling this component.
 */
#include "ui/widgets/Selectable.hpp"

#include "engine/core/GameObject.hpp"
#include "ui/layout/CanvasGroup.hpp"

namespace vt::ui {

void Selectable::SetInteractable(bool value) {
    _interactable = value;
    if (!value) {
        // Otherwise the widget would look pressed when it is switched on again.
        _pressed = false;
    }
    ApplyTint();
}

bool Selectable::IsInteractable() const {
    if (!_interactable) {
        return false;
    }
    // The walk starts at the widget's own object. A disabled group is passed over entirely,
    // including its wish to ignore parents; an enabled one is checked before it may end the walk.
    for (const engine::GameObject* object = &Owner(); object != nullptr; object = object->Parent()) {
        const auto* group = object->Get<CanvasGroup>();
        if (group != nullptr && group->Enabled()) {
            if (!group->Interactable()) {
                return false;
            }
            if (group->IgnoreParentGroups()) {
                break;
            }
        }
    }
    return true;
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (IsInteractable()) {
        _pressed = true;
        ApplyTint();
    }
}

void Selectable::OnPointerUp(PointerEventData&) {
    // Released without asking IsInteractable, so a widget disabled during a press does not stay
    // pressed.
    _pressed = false;
    ApplyTint();
}

void Selectable::OnEnable() {
    if (!_targetGraphic) {
        // The widget's own picture, when the file names none.
        if (auto* graphic = Owner().Get<Graphic>()) {
            _targetGraphic = engine::ComponentHandle<Graphic>(graphic->Self<Graphic>());
        }
    }
    ApplyTint();
}

void Selectable::LateUpdate() {
    // A group above may have switched interaction off or on.
    ApplyTint();
}

void Selectable::ApplyTint() {
    Graphic* graphic = _targetGraphic.Get();
    if (graphic == nullptr) {
        return;
    }
    if (!IsInteractable()) {
        graphic->SetTint(_disabledColor);
    } else if (_pressed) {
        graphic->SetTint(_pressedColor);
    } else {
        graphic->SetTint(_normalColor);
    }
}

}  // namespace vt::ui
