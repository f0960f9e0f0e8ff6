#pragma once
// The touch pad overlay of free play: shows and hides its own object. Nothing
// shows it today.

#include "adapters/presenters/hud/ITouchPadView.hpp"
#include "engine/core/ComponentType.hpp"
#include "engine/core/GameObject.hpp"

namespace vt {

class TouchPadView final : public engine::Component, public ITouchPadView {
public:
    void Show() override { Owner().SetActive(true); }
    void Hide() override { Owner().SetActive(false); }

    static void Describe(engine::ComponentType<TouchPadView>& type) { type.Exposes<ITouchPadView>(); }
};

}  // namespace vt
