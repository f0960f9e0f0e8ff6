#pragma once
// The waits a flow can await on the frame loop. Each takes its scheduler
// explicitly (there is no global one) and a CancellationToken:
//
//   co_await NextFrame(scheduler);            the next frame's update phase
//   co_await NextLateUpdate(scheduler);       this frame's late-update phase
//   co_await EndOfFrame(scheduler);           this frame's end-of-frame phase
//   co_await Delay(scheduler, 100ms);         the first frame at or after the deadline
//   co_await WaitUntil(scheduler, [&] { return repository.IsReady(); });
//   co_await WaitWhile(scheduler, [&] { return _isBusy; });
//
// A wait on an already cancelled token throws at once; a wait whose token is
// cancelled unregisters its timer or poller and resumes the flow synchronously,
// inside Cancel, with OperationCanceledException. The scheduler's CancelWaits
// does the same to every wait on it, token or none. A wait ended by the scheduler
// resumes the flow inside that phase's run. No wait allocates once the
// scheduler's tables have grown to their working size.
//
// The awaiters live in the waiting coroutine's frame; they are meant to be
// awaited where they are made. Wrap one in AsTask() to pass it around.

#include <coroutine>
#include <cstdint>
#include <exception>
#include <type_traits>
#include <utility>

#include "tasks/AwaitSafeCallable.hpp"
#include "tasks/Cancellation.hpp"
#include "tasks/FrameScheduler.hpp"

namespace vt::tasks {

namespace detail {

// What every wait shares: the flow to resume, the token and its registration.
class WaitBase {
public:
    WaitBase(FrameScheduler& scheduler, CancellationToken token) noexcept
        : _scheduler(&scheduler), _token(std::move(token)) {}
    WaitBase(WaitBase&&) noexcept = default;
    WaitBase& operator=(WaitBase&&) = delete;

    void await_resume() const {
        if (_error) {
            std::rethrow_exception(_error);
        }
        if (!_completed) {
            throw OperationCanceledException();
        }
    }

protected:
    using Unschedule = void (*)(FrameScheduler& scheduler, std::uint64_t id);

    bool Cancelled() const noexcept {
        return _token.IsCancellationRequested() || _scheduler->WaitsCancelled();
    }
    // Registers `unschedule(scheduler, id)` to run on cancel (of the token or of
    // the scheduler's waits), before the flow resumes. Neither may be cancelled
    // yet: a registration on a cancelled token runs at once, which would resume
    // the flow from inside its own await_suspend.
    void Arm(std::coroutine_handle<> flow, Unschedule unschedule) {
        _flow = flow;
        _unschedule = unschedule;
        if (_token.CanBeCanceled()) {
            _registration = _token.Register([this] { OnCancel(); });
        }
        _schedulerRegistration = _scheduler->WaitsToken().Register([this] { OnCancel(); });
    }
    // Ends the wait normally. Nothing of the wait may be touched afterwards: the
    // flow may have finished and freed the frame holding it.
    void Complete(std::exception_ptr error = nullptr) {
        _completed = true;
        _error = std::move(error);
        _registration.Dispose();
        _schedulerRegistration.Dispose();
        _flow.resume();
    }

    // Resumes the flow with OperationCanceledException.
    void ResumeCancelled() {
        _registration.Dispose();
        _schedulerRegistration.Dispose();
        _flow.resume();
    }

    FrameScheduler* _scheduler;
    std::uint64_t _id = 0;  // the timer, post or poller of the wait
    // Set while user code (a predicate) runs inside the wait: a cancel from
    // there must not resume the flow, and so free the wait, under its feet.
    bool _polling = false;
    bool _cancelledWhilePolling = false;
    bool _completed = false;  // ended normally rather than by a cancel

private:
    void OnCancel() {
        if (_polling) {
            _cancelledWhilePolling = true;  // the poll resumes the flow
            return;
        }
        // The other registration goes first: it must not resume the flow again.
        _registration.Dispose();
        _schedulerRegistration.Dispose();
        _unschedule(*_scheduler, _id);
        _flow.resume();
    }

    CancellationToken _token;
    CancellationRegistration _registration;
    CancellationRegistration _schedulerRegistration;
    Unschedule _unschedule = nullptr;
    std::coroutine_handle<> _flow;
    std::exception_ptr _error;
};

class [[nodiscard]] PhaseAwaiter : public WaitBase {
public:
    PhaseAwaiter(FrameScheduler& scheduler, FramePhase phase, CancellationToken token) noexcept
        : WaitBase(scheduler, std::move(token)), _phase(phase) {}
    bool await_ready() const noexcept { return Cancelled(); }
    bool await_suspend(std::coroutine_handle<> flow);

private:
    FramePhase _phase;
};

class [[nodiscard]] DelayAwaiter : public WaitBase {
public:
    DelayAwaiter(FrameScheduler& scheduler, Duration duration, CancellationToken token,
                 TimeKind kind) noexcept
        : WaitBase(scheduler, std::move(token)), _duration(duration), _kind(kind) {}
    bool await_ready() const noexcept { return Cancelled(); }
    bool await_suspend(std::coroutine_handle<> flow);

private:
    Duration _duration;
    TimeKind _kind;
};

template <typename Predicate>
class [[nodiscard]] WaitUntilAwaiter : public WaitBase {
public:
    static constexpr bool HoldsOwningCallable = !std::is_trivially_destructible_v<Predicate>;

    WaitUntilAwaiter(FrameScheduler& scheduler, Predicate predicate, CancellationToken token)
        : WaitBase(scheduler, std::move(token)), _predicate(std::move(predicate)) {}

    // Already true: no wait at all. A throwing predicate fails the await.
    bool await_ready() {
        if (Cancelled()) {
            return true;
        }
        _completed = static_cast<bool>(_predicate());
        return _completed;
    }
    // The predicate tested in await_ready may have cancelled the token: then
    // the flow does not suspend and await_resume throws the cancellation.
    bool await_suspend(std::coroutine_handle<> flow) {
        if (Cancelled()) {
            return false;
        }
        _id = _scheduler->AddPoller([this] { return Poll(); });
        Arm(flow, [](FrameScheduler& scheduler, std::uint64_t id) { scheduler.RemovePoller(id); });
        return true;
    }

private:
    // The flow resumes inside the poll, before the next poller tests: the first
    // waiter that sees a flag clear can set it again and keep the others waiting.
    bool Poll() {
        bool holds = false;
        std::exception_ptr error;
        _polling = true;
        try {
            holds = static_cast<bool>(_predicate());
        } catch (...) {
            error = std::current_exception();
        }
        _polling = false;
        if (_cancelledWhilePolling) {
            ResumeCancelled();
        } else if (error || holds) {
            Complete(std::move(error));
        } else {
            return false;
        }
        return true;
    }

    Predicate _predicate;
};

}  // namespace detail

// Resumes in the update phase of the next frame.
inline detail::PhaseAwaiter NextFrame(FrameScheduler& scheduler, CancellationToken token = {}) {
    return {scheduler, FramePhase::Update, std::move(token)};
}

// Resumes in the late-update phase of this frame (of the next one when awaited
// during the late-update phase or after it): where a flow reads what the update
// phase moved, before anything is drawn.
inline detail::PhaseAwaiter NextLateUpdate(FrameScheduler& scheduler,
                                           CancellationToken token = {}) {
    return {scheduler, FramePhase::LateUpdate, std::move(token)};
}

// Resumes in the end-of-frame phase of this frame (of the next one when awaited
// during the end-of-frame phase), after rendering: where screen captures run.
inline detail::PhaseAwaiter EndOfFrame(FrameScheduler& scheduler, CancellationToken token = {}) {
    return {scheduler, FramePhase::EndOfFrame, std::move(token)};
}

// Resumes in the update phase of the first frame whose time of `kind` is at or
// after now + duration, never in the frame it was started in (a zero or negative
// duration waits for the next frame). Scaled delays stand still at time scale 0.
inline detail::DelayAwaiter Delay(FrameScheduler& scheduler, Duration duration,
                                  CancellationToken token = {}, TimeKind kind = TimeKind::Scaled) {
    return {scheduler, duration, std::move(token), kind};
}

// Ends at once when `predicate` is already true; otherwise tests it once per
// frame in the update phase and resumes inside that test once it holds. A
// temporary predicate that owns something must be named first on compilers
// that would destroy it twice (AwaitSafeCallable.hpp).
template <typename Predicate>
requires std::is_invocable_v<Predicate&> && AwaitSafeCallable<Predicate>
detail::WaitUntilAwaiter<std::decay_t<Predicate>> WaitUntil(FrameScheduler& scheduler,
                                                            Predicate&& predicate,
                                                            CancellationToken token = {}) {
    return {scheduler, std::forward<Predicate>(predicate), std::move(token)};
}

// WaitUntil with the condition reversed: waits as long as `predicate` holds.
template <typename Predicate>
requires std::is_invocable_v<Predicate&> && AwaitSafeCallable<Predicate>
auto WaitWhile(FrameScheduler& scheduler, Predicate&& predicate, CancellationToken token = {}) {
    auto reversed = [inner = std::decay_t<Predicate>(std::forward<Predicate>(predicate))]() mutable {
        return !static_cast<bool>(inner());
    };
    return detail::WaitUntilAwaiter<decltype(reversed)>(scheduler, std::move(reversed),
                                                        std::move(token));
}

}  // namespace vt::tasks
