#pragma once
// Task<T> and Task<>: an awaitable asynchronous operation that completes on the
// main thread, written as a C++20 coroutine.
//
// - A task starts eagerly: calling FooAsync() runs its body at once, up to the
//   first wait that is not already complete.
// - Awaiting a finished task continues inline, in the same frame and phase; a
//   task resumed by the scheduler resumes inside that phase's run.
// - An exception escaping the body reaches whoever awaits the task.
// - The Task object does not own the operation's life. A use case starts
//   reactions from stream handlers without awaiting them, and such a reaction
//   must run to its end even when the use case is disposed meanwhile: destroying
//   an unfinished Task detaches the coroutine, which runs on and frees its frame
//   when it finishes. Forget() detaches on purpose. An exception escaping a task
//   that nobody awaits is logged (vt::log::Error; a cancellation only as Info).
//
// A task is awaited at most once; awaiting one twice, or awaiting an empty
// task, is a programming error that throws std::logic_error in every build,
// so it cannot turn into a flow that is never resumed. Main thread only.

#include <concepts>
#include <coroutine>
#include <exception>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "tasks/AwaitSafeCallable.hpp"
#include "tasks/ExceptionLog.hpp"

namespace vt::tasks {

template <typename T = void>
class Task;

namespace detail {

struct TaskAccess;

class PromiseBase {
public:
    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        template <typename Promise>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> self) noexcept {
            PromiseBase& promise = self.promise();
            if (promise.continuation) {
                return promise.continuation;  // the awaiter frees the frame if detached
            }
            if (promise.detached) {
                if (promise.error && !promise.observed) {
                    LogException(promise.error, "A detached task");
                }
                self.destroy();
            }
            return std::noop_coroutine();
        }
        void await_resume() const noexcept {}
    };

    std::suspend_never initial_suspend() const noexcept { return {}; }
    FinalAwaiter final_suspend() const noexcept { return {}; }
    void unhandled_exception() noexcept { error = std::current_exception(); }

    void RethrowIfFailed() {
        if (error) {
            observed = true;
            std::rethrow_exception(error);
        }
    }

    std::coroutine_handle<> continuation;
    std::exception_ptr error;
    bool observed = false;  // the error reached someone
    bool detached = false;  // no Task object owns the frame any more
    bool taken = false;     // the result was handed out
};

// The misuse checks of awaiting. They throw rather than assert: a second
// awaiter would silently replace the first one's continuation, and an empty
// task has no frame at all.
inline void CheckAwaitable(bool valid) {
    if (!valid) {
        throw std::logic_error("awaiting an empty task");
    }
}
inline void CheckNotAwaited(const PromiseBase& promise) {
    if (promise.continuation) {
        throw std::logic_error("this task is already awaited: a task is awaited at most once");
    }
}

template <typename T>
class Promise final : public PromiseBase {
public:
    Task<T> get_return_object() noexcept;

    template <typename U = T>
    requires std::convertible_to<U&&, T>
    void return_value(U&& value) { _value.emplace(std::forward<U>(value)); }

    T Take() {
        RethrowIfFailed();
        if (taken) {
            throw std::logic_error("the result of this task was already taken");
        }
        taken = true;
        return std::move(*_value);
    }

private:
    std::optional<T> _value;
};

template <>
class Promise<void> final : public PromiseBase {
public:
    Task<void> get_return_object() noexcept;
    void return_void() const noexcept {}
    void Take() {
        if (taken) {
            throw std::logic_error("this task was already awaited");
        }
        taken = true;
        RethrowIfFailed();
    }
};

}  // namespace detail

template <typename T>
class [[nodiscard]] Task {
public:
    using promise_type = detail::Promise<T>;
    using Handle = std::coroutine_handle<promise_type>;
    using ValueType = T;

    // An empty task: it may only be assigned to or destroyed.
    Task() noexcept = default;
    Task(Task&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Task& operator=(Task&& other) noexcept {
        if (this != &other) {
            Release();
            _handle = std::exchange(other._handle, {});
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() { Release(); }

    bool IsValid() const noexcept { return static_cast<bool>(_handle); }
    bool IsCompleted() const noexcept { return _handle && _handle.done(); }
    bool IsFaulted() const noexcept { return IsCompleted() && _handle.promise().error; }
    bool IsCanceled() const noexcept {
        return IsCompleted() && detail::IsCancellation(_handle.promise().error);
    }

    // The result of a finished task (rethrows its exception), taken once. For
    // tests and for code that checked IsCompleted(); awaiting is the usual way.
    T Result() {
        if (!IsCompleted()) {
            throw std::logic_error("the task has not finished");
        }
        return _handle.promise().Take();
    }

    // Lets the operation run on unobserved; what escapes it is logged.
    void Forget() noexcept { Release(); }

    struct Awaiter {
        Handle handle;

        bool await_ready() const {
            detail::CheckAwaitable(static_cast<bool>(handle));
            return handle.done();
        }
        void await_suspend(std::coroutine_handle<> awaiting) const {
            detail::CheckNotAwaited(handle.promise());
            handle.promise().continuation = awaiting;
        }
        T await_resume() const {
            if (handle.promise().detached) {
                // The Task object went away while we waited; the frame is ours.
                struct Free {
                    Handle handle;
                    ~Free() { handle.destroy(); }
                } free{handle};
                return handle.promise().Take();
            }
            return handle.promise().Take();
        }
    };
    Awaiter operator co_await() const& noexcept { return Awaiter{_handle}; }
    Awaiter operator co_await() const&& noexcept { return Awaiter{_handle}; }

private:
    friend promise_type;
    friend struct detail::TaskAccess;
    explicit Task(Handle handle) noexcept : _handle(handle) {}

    void Release() noexcept {
        if (!_handle) {
            return;
        }
        const Handle handle = std::exchange(_handle, {});
        promise_type& promise = handle.promise();
        if (!handle.done()) {
            promise.detached = true;  // frees itself when it finishes
            return;
        }
        if (promise.error && !promise.observed) {
            detail::LogException(promise.error, "A task nobody awaited");
        }
        handle.destroy();
    }

    Handle _handle;
};

namespace detail {

template <typename T>
Task<T> Promise<T>::get_return_object() noexcept {
    return Task<T>(std::coroutine_handle<Promise<T>>::from_promise(*this));
}
inline Task<void> Promise<void>::get_return_object() noexcept {
    return Task<void>(std::coroutine_handle<Promise<void>>::from_promise(*this));
}

// For the combinators (WhenAll): wait for a task to finish without taking its
// result or its exception.
struct TaskAccess {
    template <typename T>
    static auto& PromiseOf(Task<T>& task) noexcept {
        return task._handle.promise();
    }

    template <typename T>
    struct SettleAwaiter {
        typename Task<T>::Handle handle;
        bool await_ready() const {
            CheckAwaitable(static_cast<bool>(handle));
            return handle.done();
        }
        void await_suspend(std::coroutine_handle<> awaiting) const {
            CheckNotAwaited(handle.promise());
            handle.promise().continuation = awaiting;
        }
        void await_resume() const noexcept {}
    };
    template <typename T>
    static SettleAwaiter<T> Settle(Task<T>& task) noexcept {
        return SettleAwaiter<T>{task._handle};
    }
};

template <typename A>
using AwaitResult = decltype(std::declval<A&>().await_resume());

}  // namespace detail

// Ready-made tasks, for fakes and early returns.
template <typename T>
Task<std::decay_t<T>> FromResult(T value) {
    co_return std::move(value);
}
inline Task<> CompletedTask() {
    co_return;
}
template <typename T = void>
Task<T> FromException(std::exception_ptr error) {
    co_await std::suspend_never{};  // makes this a coroutine, so the error lands in the task
    std::rethrow_exception(std::move(error));
}

// Wraps an awaiter (Delay, WaitUntil ...) in a task, so it can be passed to
// WhenAll, Timeout or Forget. The awaiter is a temporary passed to a coroutine:
// one whose predicate owns something is refused where the compiler would
// destroy it twice (AwaitSafeCallable.hpp).
template <typename Awaitable>
requires requires(Awaitable& a) {
    a.await_resume();
} && AwaitSafeAwaiter<Awaitable>
Task<detail::AwaitResult<Awaitable>> AsTask(Awaitable awaitable) {
    if constexpr (std::is_void_v<detail::AwaitResult<Awaitable>>) {
        co_await std::move(awaitable);
    } else {
        co_return co_await std::move(awaitable);
    }
}

}  // namespace vt::tasks
