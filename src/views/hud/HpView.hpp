#pragma once
// The HUD's HP gauge: a filled image whose fill amount is the HP's share of
// its maximum.

#include "adapters/presenters/hud/IHpView.hpp"
#include "engine/core/ComponentHandle.hpp"
#include "engine/core/ComponentType.hpp"

namespace vt::ui {
class Image;
}

namespace vt {

class HpView final : public engine::Component, public IHpView {
public:
    void SetHpBar(float percent) override;

    static void Describe(engine::ComponentType<HpView>& type);

private:
    engine::ComponentHandle<ui::Image> _hpBarImage;
};

}  // namespace vt
