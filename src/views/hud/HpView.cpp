/*
 * Passes the HP share on unscaled as the image's fill amount: half the maximum is 0.5, not 50.
 */
#include "views/hud/HpView.hpp"

#include "ui/widgets/Image.hpp"

namespace vt {

void HpView::SetHpBar(float percent) {
    if (ui::Image* bar = _hpBarImage.Get()) {
        bar->SetFillAmount(percent);
    }
}

void HpView::Describe(engine::ComponentType<HpView>& type) {
    type.Exposes<IHpView>().Field("hpBarImage", &HpView::_hpBarImage);
}

}  // namespace vt
