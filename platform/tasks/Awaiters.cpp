/*
 * Each await_suspend hands Complete to the scheduler, as a phase post or a timer, then arms
 * cancellation with the call that removes it again.
 */
#include "Awaiters.hpp"

#include <algorithm>

namespace vt::tasks::detail {

bool PhaseAwaiter::await_suspend(std::coroutine_handle<> flow) {
    if (Cancelled()) {
        return false;
    }
    _id = _scheduler->Post(_phase, [this] { Complete(); });
    // Arm comes after _id is set, because a cancel passes _id to this callback.
    Arm(flow, [](FrameScheduler& scheduler, std::uint64_t id) { scheduler.CancelPost(id); });
    return true;
}

bool DelayAwaiter::await_suspend(std::coroutine_handle<> flow) {
    if (Cancelled()) {
        return false;
    }
    const Duration duration = std::max(_duration, Duration{0});
    _id = _scheduler->ScheduleAfter(duration, _kind, [this] { Complete(); });
    Arm(flow, [](FrameScheduler& scheduler, std::uint64_t id) { scheduler.CancelTimer(id); });
    return true;
}

}  // namespace vt::tasks::detail
