#pragma once
// The question before a load from a slot ("Load AUTO[01]?"): written by
// SetMessage, popped up by PopUp. Its buttons belong to the load controller's
// device.

#include <cstdint>

#include "adapters/presenters/save/ILoadConfirmDialogView.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/ComponentHandle.hpp"
#include "engine/core/ComponentType.hpp"

namespace vt::ui {
class Text;
class UiView;
}  // namespace vt::ui

namespace vt {

class LoadConfirmDialogView final : public engine::Component, public ILoadConfirmDialogView {
public:
    void SetMessage(std::int32_t number) override;
    void PopUp() override;

    static void Describe(engine::ComponentType<LoadConfirmDialogView>& type);

private:
    engine::ComponentHandle<ui::Text> _questionText;
    engine::ComponentHandle<ui::UiView> _uiPopup;
};

}  // namespace vt
