/*
 * Drives a gradient from a repeating timer: Start ends any earlier timer, resets both counters and
 * subscribes Step, and each Step writes the current values before advancing the counters.
 */
#include "views/ending/GradientAnimation.hpp"

#include <chrono>

#include "rx/Observable.hpp"
#include "rx/OperatorsTime.hpp"
#include "ui/kit/GradientView.hpp"

namespace vt {

void GradientAnimation::Start(tasks::FrameScheduler& scheduler, engine::ComponentHandle<ui::GradientView> gradient) {
    Stop();
    _gradient = std::move(gradient);
    _rotation = 0;
    _offset = 0;
    // The callback holds this object's address, so the object must stay in place while the timer
    // runs.
    rx::Interval(std::chrono::milliseconds(StepMilliseconds), scheduler)
        .Subscribe([this](std::int64_t) { Step(); })
        .AddTo(_disposable);
}

void GradientAnimation::Stop() {
    _disposable.Clear();
}

void GradientAnimation::Step() {
    _rotation %= 360;
    _offset %= 200;
    if (ui::GradientView* gradient = _gradient.Get()) {
        gradient->SetRotation(static_cast<float>(_rotation - 180));
        // Counter 0 gives -1, 50 gives 0, 100 gives 1, 150 gives 0 and 199 gives -0.98.
        const float offset = _offset <= 100 ? static_cast<float>(_offset - 50) / 50.0F
                                            : static_cast<float>(150 - _offset) / 50.0F;
        gradient->SetOffset(offset);
    }
    ++_rotation;
    ++_offset;
}

}  // namespace vt
