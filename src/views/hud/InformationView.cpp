/*
 * Switches only the canvas's enabled state and leaves the object's active state alone; repeating a
 * call changes nothing further, and without a canvas both do nothing.
 */
#include "views/hud/InformationView.hpp"

#include "ui/layout/Canvas.hpp"

namespace vt {

void InformationView::Show() {
    if (ui::Canvas* canvas = _canvas.Get()) {
        canvas->SetEnabled(true);
    }
}

void InformationView::Hide() {
    if (ui::Canvas* canvas = _canvas.Get()) {
        canvas->SetEnabled(false);
    }
}

void InformationView::Describe(engine::ComponentType<InformationView>& type) {
    type.Exposes<IInformationView>().Field("canvas", &InformationView::_canvas);
}

}  // namespace vt
