#pragma once
// The slow sweep of the ending screens' background gradient: every 100 ms the
// rotation turns one degree (through -180 to 179, once every 36 s) and the
// offset moves one step of a triangle wave between -1 and 1 (once every 20 s).
// Start begins from the first step again; Stop ends the timer.

#include "engine/core/ComponentHandle.hpp"
#include "rx/CompositeDisposable.hpp"

namespace vt::tasks {
class FrameScheduler;
}

namespace vt::ui {
class GradientView;
}

namespace vt {

class GradientAnimation {
public:
    static constexpr int StepMilliseconds = 100;

    void Start(tasks::FrameScheduler& scheduler, engine::ComponentHandle<ui::GradientView> gradient);
    void Stop();
    // One step of the sweep (the timer's work).
    void Step();

    int Rotation() const { return _rotation; }
    int Offset() const { return _offset; }

private:
    engine::ComponentHandle<ui::GradientView> _gradient;
    int _rotation = 0;
    int _offset = 0;
    rx::CompositeDisposable _disposable;
};

}  // namespace vt
