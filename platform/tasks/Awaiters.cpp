#include "Awaiters.hpp"

#include <algorithm>

namespace vt::tasks::detail {

void PhaseAwaiter::await_suspend(std::coroutine_handle<> flow) {
    _id = _scheduler->Post(_phase, [this] { Complete(); });
    Arm(flow, [](FrameScheduler& scheduler, std::uint64_t id) { scheduler.CancelPost(id); });
}

void DelayAwaiter::await_suspend(std::coroutine_handle<> flow) {
    const Duration duration = std::max(_duration, Duration{0});
    _id = _scheduler->ScheduleAfter(duration, _kind, [this] { Complete(); });
    Arm(flow, [](FrameScheduler& scheduler, std::uint64_t id) { scheduler.CancelTimer(id); });
}

}  // namespace vt::tasks::detail
