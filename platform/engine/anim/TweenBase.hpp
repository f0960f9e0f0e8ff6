#pragma once
// What tweens and sequences share: a link to an object (killed without completion
// when it is destroyed), scaled or unscaled time, a kill, and awaiting. A
// completion resumes every awaiter; a kill without completion fails them with a
// cancellation; a token cancels only the wait that was given it.

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/ObjectHandle.hpp"
#include "tasks/Cancellation.hpp"
#include "tasks/Task.hpp"
#include "tasks/TaskCompletionSource.hpp"

namespace vt::engine {

class TweenBase : public std::enable_shared_from_this<TweenBase> {
public:
    virtual ~TweenBase() = default;
    TweenBase(const TweenBase&) = delete;
    TweenBase& operator=(const TweenBase&) = delete;

    bool IsActive() const { return !_completed && !_killed; }
    bool IsCompleted() const { return _completed; }
    bool IsKilled() const { return _killed; }
    bool IsUnscaled() const { return _unscaled; }
    const ObjectHandle& Link() const { return _link; }
    bool HasLink() const { return _hasLink; }

    // Stops the tween; with complete, it jumps to its end value and completes.
    void Kill(bool complete = false);
    // Completes when the tween does; fails with a cancellation when it is killed
    // or when `token` is cancelled.
    tasks::Task<> AwaitAsync(tasks::CancellationToken token = {});

    // Advances by `seconds` of its clock. Called by the runner (or a sequence).
    virtual void Advance(float seconds) = 0;

protected:
    TweenBase() = default;
    virtual void JumpToEnd() = 0;
    void Complete();
    void SetLinkTo(ObjectHandle link) {
        _link = std::move(link);
        _hasLink = true;
    }
    void SetUnscaledTime(bool unscaled) { _unscaled = unscaled; }
    // A completed (not killed) tween becomes active again.
    void Reopen() {
        if (_completed && !_killed) {
            _completed = false;
        }
    }

    std::function<void()> _onComplete;

private:
    struct Waiter {
        tasks::TaskCompletionSource<> source;
        tasks::CancellationRegistration registration;
    };
    void FailWaiters();

    ObjectHandle _link;
    bool _hasLink = false;
    bool _unscaled = false;
    bool _completed = false;
    bool _killed = false;
    std::vector<std::shared_ptr<Waiter>> _waiters;
};

}  // namespace vt::engine
