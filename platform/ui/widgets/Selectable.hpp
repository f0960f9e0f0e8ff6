#pragma once
// The base of the widgets a player presses (button, toggle, slider, text field):
// whether it is interactable (its own flag and every canvas group above it),
// and the tint of its target graphic for the normal, pressed and disabled
// states, so every pressable widget answers a finger the same way.

#include "engine/core/ComponentHandle.hpp"
#include "engine/core/ComponentType.hpp"
#include "engine/math/Math.hpp"
#include "ui/events/PointerHandlers.hpp"
#include "ui/widgets/Graphic.hpp"

namespace vt::ui {

class Selectable : public engine::Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool value);
    // Its own flag and every canvas group above it.
    bool IsInteractable() const;
    bool IsPressed() const { return _pressed; }
    Graphic* TargetGraphic() const { return _targetGraphic.Get(); }
    void SetTargetGraphic(engine::ComponentHandle<Graphic> graphic) { _targetGraphic = std::move(graphic); }

    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;

protected:
    template <class T>
    static void DescribeSelectable(engine::ComponentType<T>& type) {
        type.Field("interactable", static_cast<bool T::*>(&T::_interactable))
            .Field("targetGraphic", static_cast<engine::ComponentHandle<Graphic> T::*>(&T::_targetGraphic))
            .Field("normalColor", static_cast<engine::Color T::*>(&T::_normalColor))
            .Field("pressedColor", static_cast<engine::Color T::*>(&T::_pressedColor))
            .Field("disabledColor", static_cast<engine::Color T::*>(&T::_disabledColor));
    }
    void OnEnable() override;
    void LateUpdate() override;
    // The target graphic's tint for the current state.
    void ApplyTint();

    bool _interactable = true;
    engine::ComponentHandle<Graphic> _targetGraphic;
    engine::Color _normalColor{1, 1, 1, 1};
    engine::Color _pressedColor{0.78F, 0.78F, 0.78F, 1};
    engine::Color _disabledColor{0.78F, 0.78F, 0.78F, 0.5F};
    bool _pressed = false;
};

}  // namespace vt::ui
