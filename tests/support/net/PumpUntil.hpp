#pragma once
// Drives a manual scheduler while a real transfer runs: each step advances the
// frame clock by the real time since the last step (1 to 16 ms), so frame time
// keeps in step with the backend's real clock and a client that waits a
// Retry-After is not refused again. The real-time limit only guards against a
// hang; a test that needs exact timing uses the fake client and manual frames.

#include <chrono>
#include <functional>
#include <thread>

#include "tasks/FrameScheduler.hpp"
#include "tasks/Task.hpp"

namespace vt::testing {

inline constexpr std::chrono::milliseconds DefaultPumpLimit{60'000};

// Steps until `done` holds; false when the real-time limit ran out first.
inline bool PumpWhile(tasks::ManualFrameScheduler& scheduler, const std::function<bool()>& done,
                      std::chrono::milliseconds realLimit = DefaultPumpLimit) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    Clock::time_point last = start;
    while (!done()) {
        if (Clock::now() - start > realLimit) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        const Clock::time_point now = Clock::now();
        auto step = std::chrono::duration_cast<tasks::Duration>(now - last);
        step = std::clamp<tasks::Duration>(step, std::chrono::milliseconds(1),
                                           std::chrono::milliseconds(16));
        last = now;
        scheduler.StepFrame(step);
    }
    return true;
}

template <typename T>
bool PumpUntil(tasks::ManualFrameScheduler& scheduler, const tasks::Task<T>& task,
               std::chrono::milliseconds realLimit = DefaultPumpLimit) {
    return PumpWhile(scheduler, [&task] { return task.IsCompleted(); }, realLimit);
}

}  // namespace vt::testing
