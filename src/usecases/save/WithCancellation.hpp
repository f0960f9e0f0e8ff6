#pragma once
// Awaits a task that takes no cancellation token of its own, and stops waiting
// as soon as a token is cancelled: the load uses it to stop waiting for a
// scenario that a newer load has cancelled.
//
//   co_await WithCancellation(_eventPresenter->ScenarioWaitingAsync(), token);
//
// The task itself is not stopped: it runs on detached, and a failure it meets
// after the wait was cancelled is logged. A cancel resumes the waiting flow
// synchronously, inside Cancel, with tasks::OperationCanceledException; a token
// that is already cancelled fails at once. Main thread only.

#include <exception>
#include <type_traits>
#include <utility>

#include "tasks/Cancellation.hpp"
#include "tasks/ExceptionLog.hpp"
#include "tasks/Task.hpp"
#include "tasks/TaskCompletionSource.hpp"

namespace vt {

namespace detail {

// Hands the outcome of `task` to `race`, unless the race was decided before.
template <typename T>
tasks::Task<> ForwardOutcome(tasks::Task<T> task, tasks::TaskCompletionSource<T> race) {
    try {
        if constexpr (std::is_void_v<T>) {
            co_await task;
            race.SetResult();
        } else {
            race.SetResult(co_await task);
        }
    } catch (...) {
        const std::exception_ptr error = std::current_exception();
        if (!race.SetException(error) && !tasks::detail::IsCancellation(error)) {
            tasks::detail::LogException(error, "A task whose wait was cancelled");
        }
    }
}

}  // namespace detail

template <typename T>
tasks::Task<T> WithCancellation(tasks::Task<T> task, tasks::CancellationToken token) {
    token.ThrowIfCancellationRequested();
    if (!token.CanBeCanceled() || task.IsCompleted()) {
        if constexpr (std::is_void_v<T>) {
            co_await task;
            co_return;
        } else {
            co_return co_await task;
        }
    }
    tasks::TaskCompletionSource<T> race;
    detail::ForwardOutcome(std::move(task), race).Forget();
    const tasks::CancellationRegistration registration =
        token.Register([race]() mutable { race.SetCanceled(); });
    if constexpr (std::is_void_v<T>) {
        co_await race.Task();
    } else {
        co_return co_await race.Task();
    }
}

}  // namespace vt
