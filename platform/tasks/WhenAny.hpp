#pragma once
// WhenAny: one task that finishes as soon as the first of the given tasks has
// finished, with what that task gave.
//
//   const auto first = co_await WhenAny(WaitTapAsync(token), AsTask(Delay(scheduler, 3s, token)));
//   if (first.index() == 0) { ... }                 // Task<std::variant<...>>
//   const std::size_t which = co_await WhenAny(std::move(voidTasks));   // all Task<>
//
// - Tasks of mixed types give a std::variant whose index() is the position of
//   the winner among the arguments (a Task<> counts as std::monostate); when all
//   are Task<>, the answer is that position itself. A vector of Task<T> gives
//   AnyResult<T> (position and value), of Task<> the position.
// - A winner that failed fails WhenAny with its exception.
// - Tasks already finished when passed in: the first of them in argument order wins.
// - The others are not stopped (tasks take a token for that: cancel it once
//   WhenAny has answered, typically through a linked source). They run on
//   detached; what they later throw is logged, a cancellation only as
//   information.
// - An empty vector is a programming error: nothing could ever finish it.

#include <cstddef>
#include <exception>
#include <initializer_list>
#include <memory>
#include <optional>
#include <stdexcept>
#include <tuple>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "tasks/ExceptionLog.hpp"
#include "tasks/Task.hpp"
#include "tasks/TaskCompletionSource.hpp"

namespace vt::tasks {

// The winner of a WhenAny over a vector of tasks with a value.
template <typename T>
struct AnyResult {
    std::size_t index;
    T value;
};

namespace detail {

template <typename T>
using AnyValueOf = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

// What the winner left for the waiting WhenAny.
template <typename Result>
struct AnyState {
    std::optional<Result> result;
    std::exception_ptr error;
};

// Waits for one task; the first watcher to see its task finish decides the race.
// `store(task)` moves the winner's value into the state.
template <typename T, typename Result, typename Store>
Task<> WatchAny(Task<T> task, std::shared_ptr<AnyState<Result>> state, TaskCompletionSource<> race,
                Store store) {
    co_await TaskAccess::Settle(task);
    auto& promise = TaskAccess::PromiseOf(task);
    if (race.IsCompleted()) {
        if (promise.error) {
            promise.observed = true;
            LogException(promise.error, "A task that lost a WhenAny");
        }
        co_return;
    }
    if (promise.error) {
        promise.observed = true;
        state->error = promise.error;
    } else {
        store(task, *state);
    }
    race.SetResult();
}

// An empty task never finishes: waiting for it is a programming error.
inline void RequireTasks(std::initializer_list<bool> valid) {
    for (const bool isValid : valid) {
        if (!isValid) {
            throw std::logic_error("WhenAny was given an empty task");
        }
    }
}

template <typename Result>
Result TakeAnyOutcome(AnyState<Result>& state) {
    if (state.error) {
        std::rethrow_exception(state.error);
    }
    return std::move(*state.result);
}

template <std::size_t I, typename Result, typename T>
void StoreAlternative(Task<T>& task, AnyState<Result>& state) {
    if constexpr (std::is_void_v<T>) {
        task.Result();
        state.result.emplace(std::in_place_index<I>);
    } else {
        state.result.emplace(std::in_place_index<I>, task.Result());
    }
}

}  // namespace detail

template <typename... T>
requires(sizeof...(T) > 0 && !(std::is_void_v<T> && ...))
Task<std::variant<detail::AnyValueOf<T>...>> WhenAny(Task<T>... tasks) {
    using Result = std::variant<detail::AnyValueOf<T>...>;
    detail::RequireTasks({tasks.IsValid()...});
    auto state = std::make_shared<detail::AnyState<Result>>();
    TaskCompletionSource<> race;
    [&]<std::size_t... I>(std::index_sequence<I...>) {
        (detail::WatchAny(std::move(tasks), state, race,
                          [](auto& task, detail::AnyState<Result>& into) {
                              detail::StoreAlternative<I>(task, into);
                          })
             .Forget(),
         ...);
    }(std::index_sequence_for<T...>{});
    co_await race.Task();
    co_return detail::TakeAnyOutcome(*state);
}

template <typename... T>
requires(sizeof...(T) > 0 && (std::is_void_v<T> && ...)) Task<std::size_t> WhenAny(
    Task<T>... tasks) {
    detail::RequireTasks({tasks.IsValid()...});
    auto state = std::make_shared<detail::AnyState<std::size_t>>();
    TaskCompletionSource<> race;
    [&]<std::size_t... I>(std::index_sequence<I...>) {
        (detail::WatchAny(std::move(tasks), state, race,
                          [](Task<>& task, detail::AnyState<std::size_t>& into) {
                              task.Result();
                              into.result = I;
                          })
             .Forget(),
         ...);
    }(std::index_sequence_for<T...>{});
    co_await race.Task();
    co_return detail::TakeAnyOutcome(*state);
}

template <typename T>
Task<std::conditional_t<std::is_void_v<T>, std::size_t, AnyResult<T>>> WhenAny(
    std::vector<Task<T>> tasks) {
    using Result = std::conditional_t<std::is_void_v<T>, std::size_t, AnyResult<T>>;
    if (tasks.empty()) {
        throw std::invalid_argument("WhenAny needs at least one task");
    }
    for (const Task<T>& task : tasks) {
        detail::RequireTasks({task.IsValid()});
    }
    auto state = std::make_shared<detail::AnyState<Result>>();
    TaskCompletionSource<> race;
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        detail::WatchAny(std::move(tasks[i]), state, race,
                         [i](Task<T>& task, detail::AnyState<Result>& into) {
                             if constexpr (std::is_void_v<T>) {
                                 task.Result();
                                 into.result = i;
                             } else {
                                 into.result.emplace(AnyResult<T>{i, task.Result()});
                             }
                         })
            .Forget();
    }
    co_await race.Task();
    co_return detail::TakeAnyOutcome(*state);
}

}  // namespace vt::tasks
