#pragma once
// WithCancellation: the result of a task, or OperationCanceledException as soon
// as the token is cancelled, whichever comes first. It serves operations that
// take no token of their own, such as a port that plays a scenario to its end:
//
//   co_await WithCancellation(presenter.PlayAsync(key), source.Token());
//
// Giving up the wait does not stop the operation: it runs on detached, and what
// it later throws is logged (a cancellation only as information). The awaiting
// flow resumes synchronously inside Cancel, so by the time Cancel returns the
// flow has run to its next wait or its end, clean-up included.
//
// A task that has already finished gives its outcome at once, whatever the
// token. An unfinished task with an already cancelled token fails at once; with
// a token that can never be cancelled it is simply awaited.

#include <type_traits>
#include <utility>

#include "tasks/Cancellation.hpp"
#include "tasks/Task.hpp"
#include "tasks/TaskCompletionSource.hpp"
#include "tasks/TaskExceptions.hpp"
#include "tasks/Timeout.hpp"

namespace vt::tasks {

template <typename T>
Task<T> WithCancellation(Task<T> task, CancellationToken token) {
    if (!task.IsCompleted() && token.CanBeCanceled()) {
        token.ThrowIfCancellationRequested();
        TaskCompletionSource<T> race;
        detail::CompleteWhenDone(std::move(task), race, "A task whose wait was given up").Forget();
        const auto registration = token.Register([race]() mutable { race.SetCanceled(); });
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
