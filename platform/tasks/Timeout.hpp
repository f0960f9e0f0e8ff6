#pragma once
// Timeout: the result of a task, or TimeoutException when it has not finished
// within `duration` (on the frame clock of `kind`, like Delay).
//
//   auto catalog = co_await Timeout(scheduler, FetchCatalogAsync(), 10s);
//
// The task itself is not stopped by the timeout (give it a token for that): it
// runs on detached, and what it later throws is logged. A cancelled token ends
// the wait with OperationCanceledException. A task that has already finished
// gives its result at once.

#include <algorithm>
#include <exception>
#include <type_traits>
#include <utility>

#include "tasks/Cancellation.hpp"
#include "tasks/ExceptionLog.hpp"
#include "tasks/FrameScheduler.hpp"
#include "tasks/Task.hpp"
#include "tasks/TaskCompletionSource.hpp"
#include "tasks/TaskExceptions.hpp"

namespace vt::tasks {

namespace detail {

// Hands the outcome of `task` to `race`; if the race was already decided, the
// outcome has nobody left to reach and a failure is logged as `abandoned`'s.
template <typename T>
Task<> CompleteWhenDone(Task<T> task, TaskCompletionSource<T> race,
                        const char* abandoned = "A task that timed out") {
    co_await TaskAccess::Settle(task);
    auto& promise = TaskAccess::PromiseOf(task);
    if (promise.error) {
        promise.observed = true;
        if (!race.SetException(promise.error)) {
            LogException(promise.error, abandoned);
        }
    } else if constexpr (std::is_void_v<T>) {
        race.SetResult();
    } else {
        race.SetResult(task.Result());
    }
}

}  // namespace detail

template <typename T>
Task<T> Timeout(FrameScheduler& scheduler, Task<T> task, Duration duration,
                CancellationToken token = {}, TimeKind kind = TimeKind::Scaled) {
    if (!task.IsCompleted()) {
        token.ThrowIfCancellationRequested();
        TaskCompletionSource<T> race;
        detail::CompleteWhenDone(std::move(task), race).Forget();
        const auto timer = scheduler.ScheduleAfter(
            std::max(duration, Duration{0}), kind,
            [race]() mutable { race.SetException(std::make_exception_ptr(TimeoutException())); });
        const auto registration = token.Register([race]() mutable { race.SetCanceled(); });
        struct CancelTimer {
            FrameScheduler& scheduler;
            FrameScheduler::TimerId id;
            ~CancelTimer() { scheduler.CancelTimer(id); }
        } cancelTimer{scheduler, timer};
        task = race.Task();
        if constexpr (std::is_void_v<T>) {
            co_await task;
            co_return;
        } else {
            co_return co_await task;
        }
    }
    if constexpr (std::is_void_v<T>) {
        co_await task;
    } else {
        co_return co_await task;
    }
}

}  // namespace vt::tasks
