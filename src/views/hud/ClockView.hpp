#pragma once
// The HUD's clock: the text of its own object.

#include "adapters/presenters/hud/IClockView.hpp"
#include "engine/core/ComponentType.hpp"

namespace vt {

class ClockView final : public engine::Component, public IClockView {
public:
    void SetText(const std::string& timeText) override;

    static void Describe(engine::ComponentType<ClockView>& type) { type.Exposes<IClockView>(); }
};

}  // namespace vt
