/*
 * Holds the one-way path from active to completed or killed, and settles the waiters at either
 * end. Complete runs the callback first and then resumes the waiters; a plain kill skips the
 * callback and cancels them. Subclasses supply the jump to the end value.
 */
#include "engine/anim/TweenBase.hpp"

#include "log/Log.hpp"

namespace vt::engine {

void TweenBase::Kill(bool complete) {
    if (!IsActive()) {
        return;
    }
    if (complete) {
        JumpToEnd();
        Complete();
        return;
    }
    _killed = true;
    FailWaiters();
}

void TweenBase::Complete() {
    if (!IsActive()) {
        return;
    }
    // Set before the callback, so a Kill or a new wait made inside it already sees a finished
    // tween.
    _completed = true;
    if (_onComplete) {
        // A copy: the callback may drop the tween's last owner.
        const auto onComplete = _onComplete;
        try {
            onComplete();
        } catch (const std::exception& error) {
            log::Error("A tween's completion failed: {}", error.what());
        }
    }
    // Moved out first, so code resumed by a waiter can add to _waiters without disturbing this
    // loop.
    auto waiters = std::move(_waiters);
    _waiters.clear();
    for (const auto& waiter : waiters) {
        waiter->registration.Dispose();
        waiter->source.SetResult();
    }
}

void TweenBase::FailWaiters() {
    auto waiters = std::move(_waiters);
    _waiters.clear();
    for (const auto& waiter : waiters) {
        waiter->registration.Dispose();
        waiter->source.SetCanceled();
    }
}

tasks::Task<> TweenBase::AwaitAsync(tasks::CancellationToken token) {
    // Checked before the token: waiting on a completed tween succeeds even with a cancelled token.
    if (_completed) {
        return tasks::CompletedTask();
    }
    if (_killed || token.IsCancellationRequested()) {
        return tasks::FromException(std::make_exception_ptr(tasks::OperationCanceledException()));
    }
    auto waiter = std::make_shared<Waiter>();
    tasks::Task<> task = waiter->source.Task();
    // The weak pointer avoids a cycle, since the waiter itself holds this registration.
    waiter->registration = token.Register([weak = std::weak_ptr<Waiter>(waiter)] {
        if (auto alive = weak.lock()) {
            alive->source.SetCanceled();
        }
    });
    _waiters.push_back(std::move(waiter));
    return task;
}

}  // namespace vt::engine
