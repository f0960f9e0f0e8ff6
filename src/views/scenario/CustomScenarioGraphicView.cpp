/*
 * Polls the number of direct children each frame and reworks the canvases below when it changes.
 */
#include "views/scenario/CustomScenarioGraphicView.hpp"

#include <string_view>

#include "engine/core/GameObject.hpp"
#include "ui/layout/Canvas.hpp"
#include "ui/layout/CanvasScaler.hpp"

namespace vt {

void CustomScenarioGraphicView::Update() {
    const std::size_t count = Owner().Children().size();
    if (count != _children) {
        // Zero is remembered as well, so going from 2 children to 0 and back to 2 converts the new
        // canvases.
        _children = count;
        if (count != 0) {
            ApplyToCanvases();
        }
    }
}

void CustomScenarioGraphicView::ApplyToCanvases() {
    for (ui::Canvas* canvas : Owner().GetInChildren<ui::Canvas>(false)) {
        if (std::string_view(canvas->Owner().Name()).starts_with(KeepPrefix)) {
            continue;
        }
        canvas->SetMode(ui::RenderMode::Camera);
        engine::GameObject& object = canvas->Owner();
        ui::CanvasScaler* scaler = object.Get<ui::CanvasScaler>();
        if (scaler == nullptr) {
            scaler = &object.Add<ui::CanvasScaler>();
        }
        scaler->SetMode(ui::ScaleMode::ScaleWithScreenSize);
        scaler->SetReference({1334, 750});
        // A match of 1 scales by height alone: a screen 1500 high gives a factor of 2, whatever
        // its width.
        scaler->SetMatch(1);
    }
}

}  // namespace vt
