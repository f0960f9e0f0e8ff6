#pragma once
// A task completed by hand: fakes of ports hand out source.Task() and complete it
// when the test says so; adapters complete it from an SDK callback (after
// re-posting it to the main thread).
//
// The source is a cheap handle: copies complete the same task. Completing it
// resumes every flow awaiting its tasks synchronously, in the order they started
// to wait. Only the first completion counts; later ones return false. Task() may
// be called more than once; each task gets a copy of the result (a move-only
// result goes to the first task awaited after completion only).
//
// When the last copy of the source is destroyed without completing, nothing can
// complete it any more: its tasks are cancelled then (OperationCanceledException)
// rather than left waiting for ever, which would also leak their frames.

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

#include "tasks/Task.hpp"
#include "tasks/TaskExceptions.hpp"

namespace vt::tasks {

namespace detail {

template <typename T>
class CompletionState {
public:
    using Value = std::conditional_t<std::is_void_v<T>, bool, T>;

    bool IsCompleted() const noexcept { return _completed; }

    template <typename... Args>
    bool Complete(std::exception_ptr error, Args&&... value) {
        if (_completed) {
            return false;
        }
        _completed = true;
        _error = std::move(error);
        if constexpr (sizeof...(Args) > 0) {
            if (!_error) {
                _value.emplace(std::forward<Args>(value)...);
            }
        }
        // A resumed flow may wait again on this state or drop the last owner.
        std::vector<std::coroutine_handle<>> waiters = std::move(_waiters);
        for (const std::coroutine_handle<> waiter : waiters) {
            waiter.resume();
        }
        return true;
    }

    struct Awaiter {
        CompletionState* state;
        bool await_ready() const noexcept { return state->_completed; }
        void await_suspend(std::coroutine_handle<> waiter) { state->_waiters.push_back(waiter); }
        T await_resume() const {
            if (state->_error) {
                std::rethrow_exception(state->_error);
            }
            if constexpr (std::is_void_v<T>) {
                return;
            } else if constexpr (std::is_copy_constructible_v<T>) {
                return *state->_value;
            } else {
                if (!state->_value) {
                    throw std::logic_error("the result of this completion was already taken");
                }
                T value = std::move(*state->_value);
                state->_value.reset();
                return value;
            }
        }
    };

private:
    bool _completed = false;
    std::exception_ptr _error;
    std::optional<Value> _value;
    std::vector<std::coroutine_handle<>> _waiters;
};

// Held by every copy of a source; its end is the end of all of them.
template <typename T>
struct CompletionProducer {
    std::shared_ptr<CompletionState<T>> state = std::make_shared<CompletionState<T>>();

    CompletionProducer() = default;
    CompletionProducer(const CompletionProducer&) = delete;
    CompletionProducer& operator=(const CompletionProducer&) = delete;
    ~CompletionProducer() {
        if (!state->IsCompleted()) {
            const auto keep = state;
            keep->Complete(std::make_exception_ptr(OperationCanceledException()));
        }
    }
};

template <typename T>
Task<T> AwaitCompletion(std::shared_ptr<CompletionState<T>> state) {
    if constexpr (std::is_void_v<T>) {
        co_await typename CompletionState<T>::Awaiter{state.get()};
    } else {
        co_return co_await typename CompletionState<T>::Awaiter{state.get()};
    }
}

template <typename T>
class CompletionSourceBase {
public:
    // A task that completes with this source.
    ::vt::tasks::Task<T> Task() const { return AwaitCompletion(_producer->state); }
    bool IsCompleted() const noexcept { return _producer->state->IsCompleted(); }

    bool SetException(std::exception_ptr error) {
        if (!error) {
            error = std::make_exception_ptr(std::invalid_argument("null exception"));
        }
        return State()->Complete(std::move(error));
    }
    bool SetCanceled() {
        return SetException(std::make_exception_ptr(OperationCanceledException()));
    }

protected:
    // Completing may resume a flow that destroys this source: work from a copy.
    std::shared_ptr<CompletionState<T>> State() const { return _producer->state; }

private:
    std::shared_ptr<CompletionProducer<T>> _producer = std::make_shared<CompletionProducer<T>>();
};

}  // namespace detail

template <typename T = void>
class TaskCompletionSource : public detail::CompletionSourceBase<T> {
public:
    bool SetResult(T value) { return this->State()->Complete(nullptr, std::move(value)); }
};

template <>
class TaskCompletionSource<void> : public detail::CompletionSourceBase<void> {
public:
    bool SetResult() { return State()->Complete(nullptr, true); }
};

}  // namespace vt::tasks
