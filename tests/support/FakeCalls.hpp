#pragma once
// The building blocks of the recording fakes of the rules' ports.
//
// Every fake follows the same scheme, so a test reads the same everywhere:
// - an operation `Op` of the port is recorded in a public member `OpCalls`, a
//   `CallLog` of the arguments of every call in order; an operation that
//   answers a task has a `TaskCalls` there instead, which also hands out the
//   task: it waits until the test completes it, or completes at once when the
//   test said so beforehand;
// - a stream `XObservable` of the port is backed by a public subject
//   `XSubject`, on which the test publishes when it wants;
// - plain answers (flags, table rows, parameters) come from public fields the
//   test fills; reads answered that way are not recorded.
//
// A fake destroyed while calls still wait cancels their tasks
// (`OperationCanceledException`). Main thread only, like the ports.

#include <cstddef>
#include <deque>
#include <exception>
#include <optional>
#include <stdexcept>
#include <tuple>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "tasks/Task.hpp"
#include "tasks/TaskCompletionSource.hpp"

namespace vt::fakes {

namespace detail {

// One call's arguments: the argument itself for a one-argument operation, a
// tuple otherwise (an empty one for an operation without arguments).
template <typename... Args>
struct CallArguments {
    using Type = std::tuple<Args...>;
};
template <typename Arg>
struct CallArguments<Arg> {
    using Type = Arg;
};

}  // namespace detail

// The calls of one operation: their arguments, in order. `Args` are the
// arguments' value types.
template <typename... Args>
class CallLog {
public:
    using Arguments = typename detail::CallArguments<Args...>::Type;

    void Record(Args... args) {
        if constexpr (sizeof...(Args) == 1) {
            _calls.push_back(std::move(args)...);
        } else {
            _calls.emplace_back(std::move(args)...);
        }
    }

    std::size_t Count() const noexcept { return _calls.size(); }
    bool Empty() const noexcept { return _calls.empty(); }
    const std::vector<Arguments>& All() const noexcept { return _calls; }
    // A reference to the stored arguments; a copy for a log of single booleans,
    // whose vector stores no bool objects to refer to.
    decltype(auto) At(std::size_t index) const { return _calls.at(index); }
    decltype(auto) Last() const {
        if (_calls.empty()) {
            throw std::logic_error("no call was recorded");
        }
        return _calls.back();
    }
    void Clear() noexcept { _calls.clear(); }

private:
    std::vector<Arguments> _calls;
};

// The calls of an operation that answers a task. Each call is recorded and
// gets its task: finished at once with the next queued answer, else with the
// standing answer when there is one, else waiting until the test completes it.
// Waiting calls complete oldest first; completing one resumes its awaiting
// flow inside the call that completed it.
template <typename Result, typename... Args>
class TaskCalls : public CallLog<Args...> {
public:
    // What completes a call: the result, or nothing for a task without one.
    using Value = std::conditional_t<std::is_void_v<Result>, std::monostate, Result>;

    // Records the call and hands out its task (the port's side).
    tasks::Task<Result> Invoke(Args... args) {
        this->Record(args...);
        if (!_queued.empty()) {
            Value value = std::move(_queued.front());
            _queued.pop_front();
            return Ready(std::move(value));
        }
        if (_standing) {
            return Ready(*_standing);
        }
        tasks::TaskCompletionSource<Result> source;
        _waiting.push_back(source);
        return source.Task();
    }

    // How many calls wait for the test.
    std::size_t WaitingCount() const noexcept { return _waiting.size(); }

    // Completes the oldest waiting call; a logic error when none waits.
    void Complete() requires std::is_void_v<Result> { TakeOldest().SetResult(); }
    void Complete(Value value) requires(!std::is_void_v<Result>) {
        TakeOldest().SetResult(std::move(value));
    }
    // Completes every call waiting now; a call started by a resumed flow waits
    // for the test again (so a flow that retries cannot spin in here).
    void CompleteAll() requires std::is_void_v<Result> {
        for (std::size_t waiting = _waiting.size(); waiting > 0; --waiting) {
            Complete();
        }
    }
    void CompleteAll(const Value& value) requires(!std::is_void_v<Result>) {
        for (std::size_t waiting = _waiting.size(); waiting > 0; --waiting) {
            Complete(value);
        }
    }
    // Fails, or cancels, the oldest waiting call.
    void Fail(std::exception_ptr error) { TakeOldest().SetException(std::move(error)); }
    void Cancel() { TakeOldest().SetCanceled(); }

    // From now on every call finishes at once (with `value`).
    void CompleteAtOnce() requires std::is_void_v<Result> { _standing.emplace(); }
    void CompleteAtOnce(Value value) requires(!std::is_void_v<Result>) {
        _standing = std::move(value);
    }
    // The next call finishes at once (with `value`); queued answers are used
    // in order, before the standing one.
    void Enqueue() requires std::is_void_v<Result> { _queued.emplace_back(); }
    void Enqueue(Value value) requires(!std::is_void_v<Result>) {
        _queued.push_back(std::move(value));
    }
    // From now on calls wait for the test again.
    void CompleteLater() {
        _standing.reset();
        _queued.clear();
    }

private:
    static tasks::Task<Result> Ready([[maybe_unused]] Value value) {
        if constexpr (std::is_void_v<Result>) {
            return tasks::CompletedTask();
        } else {
            return tasks::FromResult(std::move(value));
        }
    }

    // Taken out before it is completed: the resumed flow may call again.
    tasks::TaskCompletionSource<Result> TakeOldest() {
        if (_waiting.empty()) {
            throw std::logic_error("no call is waiting");
        }
        tasks::TaskCompletionSource<Result> source = std::move(_waiting.front());
        _waiting.pop_front();
        return source;
    }

    std::deque<tasks::TaskCompletionSource<Result>> _waiting;
    std::deque<Value> _queued;
    std::optional<Value> _standing;
};

}  // namespace vt::fakes
