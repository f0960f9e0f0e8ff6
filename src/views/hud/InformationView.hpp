#pragma once
// The whole HUD panel (clock, month, weather, HP): shown and hidden by
// switching its canvas on and off, so it neither draws nor takes taps while
// the screen is covered for sleeping.

#include "adapters/presenters/hud/IInformationView.hpp"
#include "engine/core/ComponentHandle.hpp"
#include "engine/core/ComponentType.hpp"

namespace vt::ui {
class Canvas;
}

namespace vt {

class InformationView final : public engine::Component, public IInformationView {
public:
    void Show() override;
    void Hide() override;

    static void Describe(engine::ComponentType<InformationView>& type);

private:
    engine::ComponentHandle<ui::Canvas> _canvas;
};

}  // namespace vt
