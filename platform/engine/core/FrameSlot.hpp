#pragma once
// The fixed places of a frame where systems run. The kernel's own systems and the
// modules built on it (UI, audio) register for a slot; within one slot they run in
// registration order.

namespace vt::engine {

enum class FrameSlot {
    Input,       // input pumped, the UI event system raycasts and dispatches
    Triggers,    // enter, stay and exit from the last frame's positions
    Navigation,  // agents move (after the update phase)
    AfterUpdate, // the scenario engine's update
    Tweens,      // after the late-update phase of the scheduler
    Animation,
    Particles,
    Cameras,     // follow cameras, before components' LateUpdate
    Audio,       // the mixer's gains, after LateUpdate
    Layout,      // after the destroy step, before the draw list is built
    FrameEnd,    // after the end-of-frame phase (per-frame flags cleared)
};

inline constexpr int FrameSlotCount = 11;

}  // namespace vt::engine
