#pragma once
// What covers the whole screen for a while, over the UI (the stand-in advert
// SDK's advert): while it is up, a press anywhere is its, and it keeps each
// pointer it took until that pointer lifts, so nothing reaches the game
// beneath it. The window's input offers every pointer to it before the UI.
//
// An engine module (Engine::Module<ScreenCover>), so that a component that
// presses the screen by itself (the tap tester's fingers) reaches it as the
// window's input does. The cover registers itself and removes itself before
// it goes.

#include "engine/math/Math.hpp"
#include "ui/events/EventSystem.hpp"

namespace vt::ui {

class ScreenCover {
public:
    virtual ~ScreenCover() = default;

    // Whether it covers the screen now.
    virtual bool Covers() const = 0;
    // A pointer (screen pixels, origin lower left): true when the cover took
    // it and the UI must not see it.
    virtual bool TakePointer(PointerPhase phase, int pointerId, engine::Vector2 screen) = 0;
};

}  // namespace vt::ui
