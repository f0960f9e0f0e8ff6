#pragma once
// WhenAll: one task that finishes when every given task has finished.
//
//   auto [hp, weather] = co_await WhenAll(LoadHpAsync(), LoadWeatherAsync());
//   std::vector<int> sizes = co_await WhenAll(std::move(downloads));
//
// Results come in the order the tasks were given, whatever order they finished
// in. Tasks are already running when passed in (they start eagerly), so WhenAll
// only waits. When some fail, it waits for the rest, then rethrows the failure
// of the first failed task in argument order; further failures are logged
// (cancellations are not: a shared token usually cancels them all). A
// Task<> contributes std::monostate to the tuple; when all are Task<>, WhenAll
// is a Task<> itself.

#include <exception>
#include <tuple>
#include <type_traits>
#include <variant>
#include <vector>

#include "tasks/ExceptionLog.hpp"
#include "tasks/Task.hpp"

namespace vt::tasks {

namespace detail {

template <typename T>
using ValueOf = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

// Marks the error seen, keeping the first one to rethrow and logging the others.
template <typename T>
void CollectError(Task<T>& task, std::exception_ptr& first) {
    auto& promise = TaskAccess::PromiseOf(task);
    if (!promise.error) {
        return;
    }
    promise.observed = true;
    if (!first) {
        first = promise.error;
    } else if (!IsCancellation(promise.error)) {
        LogException(promise.error, "Another task of a WhenAll");
    }
}

template <typename T>
ValueOf<T> TakeValue(Task<T>& task) {
    if constexpr (std::is_void_v<T>) {
        return {};
    } else {
        return task.Result();
    }
}

}  // namespace detail

template <typename... T>
requires(sizeof...(T) > 0 &&
         !(std::is_void_v<T> &&
           ...)) Task<std::tuple<detail::ValueOf<T>...>> WhenAll(Task<T>... tasks) {
    (co_await detail::TaskAccess::Settle(tasks), ...);
    std::exception_ptr first;
    (detail::CollectError(tasks, first), ...);
    if (first) {
        std::rethrow_exception(first);
    }
    co_return std::tuple<detail::ValueOf<T>...>{detail::TakeValue(tasks)...};
}

template <typename... T>
requires(sizeof...(T) > 0 && (std::is_void_v<T> && ...)) Task<> WhenAll(Task<T>... tasks) {
    (co_await detail::TaskAccess::Settle(tasks), ...);
    std::exception_ptr first;
    (detail::CollectError(tasks, first), ...);
    if (first) {
        std::rethrow_exception(first);
    }
}

template <typename T>
Task<std::conditional_t<std::is_void_v<T>, void, std::vector<detail::ValueOf<T>>>> WhenAll(
    std::vector<Task<T>> tasks) {
    for (Task<T>& task : tasks) {
        co_await detail::TaskAccess::Settle(task);
    }
    std::exception_ptr first;
    for (Task<T>& task : tasks) {
        detail::CollectError(task, first);
    }
    if (first) {
        std::rethrow_exception(first);
    }
    if constexpr (!std::is_void_v<T>) {
        std::vector<T> results;
        results.reserve(tasks.size());
        for (Task<T>& task : tasks) {
            results.push_back(task.Result());
        }
        co_return results;
    }
}

}  // namespace vt::tasks
