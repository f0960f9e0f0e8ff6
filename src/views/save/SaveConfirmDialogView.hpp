#pragma once
// The question before a save into a slot ("Save to [02]?"), popped up with
// the question written. Its buttons belong to the save controller's device.

#include <cstdint>

#include "adapters/presenters/save/ISaveConfirmDialogView.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/ComponentHandle.hpp"
#include "engine/core/ComponentType.hpp"

namespace vt::ui {
class Text;
class UiView;
}  // namespace vt::ui

namespace vt {

class SaveConfirmDialogView final : public engine::Component, public ISaveConfirmDialogView {
public:
    void SetMessage(std::int32_t number) override;

    static void Describe(engine::ComponentType<SaveConfirmDialogView>& type);

private:
    engine::ComponentHandle<ui::Text> _questionText;
    engine::ComponentHandle<ui::UiView> _uiPopup;
};

}  // namespace vt
