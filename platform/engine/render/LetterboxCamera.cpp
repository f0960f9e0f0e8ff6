/*
 * Works out the centred viewport for the current screen size and sets it on the camera beside it,
 * once on enabling and then in each run of the Cameras slot, so a resized screen is followed.
 */
#include "engine/render/LetterboxCamera.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/render/Camera2D.hpp"

namespace vt::engine {

RectF LetterboxCamera::ViewportFor(int screenWidth, int screenHeight) {
    if (screenWidth <= 0 || screenHeight <= 0) {
        return {0, 0, 1, 1};
    }
    const float aspect = static_cast<float>(screenWidth) / static_cast<float>(screenHeight);
    if (aspect > TargetAspect) {
        // A 2000 x 750 screen gives a width of 0.667 and a left edge near 0.167.
        const float width = TargetAspect / aspect;
        return {(1 - width) / 2, 0, width, 1};
    }
    // A 1334 x 1000 screen gives a height of 0.75 and a lower edge at 0.125.
    const float height = aspect / TargetAspect;
    return {0, (1 - height) / 2, 1, height};
}

void LetterboxCamera::Apply() {
    if (auto* camera = Owner().Get<Camera2D>()) {
        const Engine& engine = Services().GetEngine();
        camera->SetViewport(ViewportFor(engine.ScreenWidth(), engine.ScreenHeight()));
    }
}

void LetterboxCamera::OnEnable() {
    Apply();
    _slot = Services().GetEngine().AddToSlot(FrameSlot::Cameras, [this] { Apply(); });
}

void LetterboxCamera::OnDisable() {
    Services().GetEngine().RemoveFromSlot(_slot);
}

}  // namespace vt::engine
