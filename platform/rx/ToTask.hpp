#pragma once
// The first item of a stream as a task, so a flow can await "the next time this
// happens" in line with its other waits:
//
//     const auto tomorrow = co_await rx::FirstAsync(date.AsObservable().Skip(1), token);
//
// The stream is subscribed at once (tasks start eagerly), and the subscription
// ends as soon as the task has its answer:
// - the first item completes the task with that item; a stream that hands out a
//   value inside Subscribe (a reactive property) completes it at once;
// - a stream that ends without an item (it completes, its owner goes away, or it
//   is an empty Observable) fails the task with EmptyStreamError;
// - cancelling the token ends the wait: the stream is unsubscribed and the task
//   fails with tasks::OperationCanceledException, inside Cancel. An already
//   cancelled token fails the task without subscribing.
// The flow awaiting the task resumes synchronously, inside the delivery of the
// item (or inside Cancel). Main thread only.

#include <memory>
#include <stdexcept>
#include <utility>

#include "rx/Observable.hpp"
#include "tasks/Cancellation.hpp"
#include "tasks/Task.hpp"
#include "tasks/TaskCompletionSource.hpp"

namespace vt::rx {

// The stream a task waited on ended before it published anything.
class EmptyStreamError : public std::runtime_error {
public:
    EmptyStreamError() : std::runtime_error("The stream ended without publishing an item.") {}
};

namespace detail {

// One wait for a first item. The awaiting coroutine holds it; the stream and the
// token reach it only weakly, so a stream that never answers cannot keep it alive
// through the subscription it holds (no cycle through operator state).
template <typename T>
class FirstItemWait {
public:
    tasks::TaskCompletionSource<T> source;

    // Keeps the subscription unless the wait already ended inside Subscribe.
    void Keep(Subscription&& made) noexcept {
        if (_done) {
            made.Dispose();
        } else {
            _subscription = std::move(made);
        }
    }
    void Keep(tasks::CancellationRegistration&& made) noexcept {
        if (_done) {
            made.Dispose();
        } else {
            _registration = std::move(made);
        }
    }
    bool IsDone() const noexcept { return _done; }

    // Each of these ends the wait once; the task is completed last, because the
    // flow it resumes may drop this wait.
    void Item(T value) {
        if (End()) {
            source.SetResult(std::move(value));
        }
    }
    void Ended() {
        if (End()) {
            source.SetException(std::make_exception_ptr(EmptyStreamError()));
        }
    }
    void Cancel() {
        if (End()) {
            source.SetCanceled();
        }
    }

private:
    bool End() noexcept {
        if (_done) {
            return false;
        }
        _done = true;
        _registration.Dispose();
        _subscription.Dispose();
        return true;
    }

    Subscription _subscription;
    tasks::CancellationRegistration _registration;
    bool _done = false;
};

// Held by the observer the stream keeps: when the stream lets go of its observer
// without an item (its owner went away), the wait ends with EmptyStreamError.
template <typename T>
class FirstItemLink {
public:
    explicit FirstItemLink(std::weak_ptr<FirstItemWait<T>> wait) noexcept
        : _wait(std::move(wait)) {}
    FirstItemLink(const FirstItemLink&) = delete;
    FirstItemLink& operator=(const FirstItemLink&) = delete;
    ~FirstItemLink() {
        if (const auto wait = _wait.lock()) {
            wait->Ended();
        }
    }

    void Item(T value) const {
        // A strong reference for the call: completing the task may free the
        // awaiting frame, which holds the wait.
        if (const auto wait = _wait.lock()) {
            wait->Item(std::move(value));
        }
    }
    void Ended() const {
        if (const auto wait = _wait.lock()) {
            wait->Ended();
        }
    }

private:
    std::weak_ptr<FirstItemWait<T>> _wait;
};

}  // namespace detail

// Completes with the stream's first item; see the top of this file.
template <typename T>
tasks::Task<T> FirstAsync(Observable<T> stream, tasks::CancellationToken token = {}) {
    token.ThrowIfCancellationRequested();
    const auto wait = std::make_shared<detail::FirstItemWait<T>>();
    tasks::Task<T> answer = wait->source.Task();
    {
        auto link = std::make_shared<detail::FirstItemLink<T>>(wait);
        Observer<T> observer{[link](const T& value) {
                                 // From a local: the stream may drop this observer
                                 // while the item is being taken.
                                 const auto keep = link;
                                 keep->Item(value);
                             },
                             [link] {
                                 const auto keep = link;
                                 keep->Ended();
                             }};
        link.reset();
        wait->Keep(stream.Subscribe(std::move(observer)));
    }
    if (!wait->IsDone()) {
        wait->Keep(token.Register([weak = std::weak_ptr(wait)] {
            if (const auto held = weak.lock()) {
                held->Cancel();
            }
        }));
    }
    co_return co_await std::move(answer);
}

}  // namespace vt::rx
