#pragma once
// Operators and sources on the frame clock: Delay, ThrottleFirst, Interval, Timer,
// EveryLateUpdate and EveryValueChanged. Time comes only from the frame scheduler passed in (timers
// for the waits, pollers for per-frame sampling), so tests drive all of them with
// a ManualFrameScheduler. Everything is delivered on the main thread in the update
// phase, except that ThrottleFirst passes items on synchronously (it only reads the
// clock) and EveryValueChanged may deliver its first value inside Subscribe.
//
// The scheduler must outlive every subscription made through these operators.

#include <deque>
#include <exception>
#include <optional>

#include "rx/Observable.hpp"
#include "tasks/ExceptionLog.hpp"

namespace vt::rx {

// What EveryValueChanged does with the value sampled when it is subscribed.
enum class FirstValue {
    Deliver,  // delivered at once, inside Subscribe
    Skip,     // only the baseline for the first change
};

namespace detail {

template <typename T>
struct DelayState {
    DelayState(tasks::FrameScheduler& clock, Observer<T>&& downstream)
        : scheduler(clock), observer(std::move(downstream)) {}
    tasks::FrameScheduler& scheduler;
    Observer<T> observer;
    // Timers in the order they fire: equal delays on a monotonic clock keep the
    // items' order (ties are broken by scheduling order), so the timer that fires
    // is always the front one.
    std::deque<tasks::FrameScheduler::TimerId> pending;
    Subscription upstream;
    bool disposed = false;

    void Close() noexcept {
        disposed = true;
        upstream.Dispose();
        for (const auto id : pending) {
            scheduler.CancelTimer(id);
        }
        pending.clear();
    }
};

// The shared state of Interval and Timer.
struct TickState {
    TickState(tasks::FrameScheduler& clock, tasks::TimeKind timeKind, tasks::Duration tickPeriod,
              bool isPeriodic, Observer<std::int64_t>&& downstream)
        : scheduler(clock),
          kind(timeKind),
          period(tickPeriod),
          periodic(isPeriodic),
          observer(std::move(downstream)) {}
    tasks::FrameScheduler& scheduler;
    tasks::TimeKind kind;
    tasks::Duration period;
    bool periodic;
    Observer<std::int64_t> observer;
    tasks::Duration nextDue{0};
    std::int64_t count = 0;
    tasks::FrameScheduler::TimerId timer = 0;
    bool disposed = false;

    static void Arm(const std::shared_ptr<TickState>& self) {
        self->timer = self->scheduler.ScheduleAt(self->nextDue, self->kind, [self] { Fire(self); });
    }

    static void Fire(const std::shared_ptr<TickState>& self) {
        self->timer = 0;
        std::int64_t due = 1;
        if (self->periodic) {
            // A frame longer than the period delivers every tick it covered, so a
            // periodic count never falls behind the clock. A period of zero or less
            // ticks once per frame. The next timer is armed before delivering, so
            // an observer that throws does not stop the ticking.
            if (self->period.count() > 0) {
                const tasks::Duration now = self->scheduler.Now(self->kind);
                self->nextDue += self->period;
                while (self->nextDue <= now) {
                    ++due;
                    self->nextDue += self->period;
                }
            }
            Arm(self);
        }
        for (std::int64_t i = 0; i < due && !self->disposed; ++i) {
            self->observer.OnNext(self->count++);
        }
        if (!self->periodic && !self->disposed) {
            self->disposed = true;
            self->observer.OnCompleted();
        }
    }

    void Close() noexcept {
        disposed = true;
        if (timer != 0) {
            scheduler.CancelTimer(timer);
            timer = 0;
        }
    }
};

inline Observable<std::int64_t> Ticks(tasks::Duration dueTime, tasks::Duration period,
                                      bool periodic, tasks::FrameScheduler& scheduler,
                                      tasks::TimeKind kind) {
    return Observable<std::int64_t>::Create(
        [dueTime, period, periodic, &scheduler, kind](Observer<std::int64_t> observer) {
            auto state =
                std::make_shared<TickState>(scheduler, kind, period, periodic, std::move(observer));
            state->nextDue = scheduler.Now(kind) + dueTime;
            TickState::Arm(state);
            return Subscription::Create([state]() noexcept { state->Close(); });
        });
}

// Per-frame change detection over `sample() -> std::optional<T>`; an empty answer
// means the sampled object is gone, which completes the stream. A sample that
// throws completes it too, after logging the error: a stream that stopped
// without a word would leave its subscribers waiting for a change for ever.
template <typename T, typename S>
Observable<T> SampleChanges(S sample, tasks::FrameScheduler& scheduler, FirstValue first) {
    struct State {
        S sample;
        Observer<T> observer;
        std::optional<T> last;
        tasks::FrameScheduler::PollerId poller = 0;
        bool disposed = false;

        // The sample, or empty when the stream must end.
        std::optional<T> Take() noexcept {
            try {
                return sample();
            } catch (...) {
                tasks::detail::LogException(std::current_exception(),
                                            "The getter of a watched value");
                return std::nullopt;
            }
        }
    };
    return Observable<T>::Create(
        [sample = std::move(sample), &scheduler, first](Observer<T> observer) {
            auto state = std::make_shared<State>(State{sample, std::move(observer), {}});
            state->last = state->Take();
            if (!state->last) {
                state->observer.OnCompleted();
                return Subscription{};
            }
            if (first == FirstValue::Deliver) {
                const T value = *state->last;
                state->observer.OnNext(value);
            }
            state->poller = scheduler.AddPoller([state] {
                if (state->disposed) {
                    return true;
                }
                std::optional<T> value = state->Take();
                if (!value) {
                    state->disposed = true;
                    state->observer.OnCompleted();
                    return true;
                }
                if (!(*value == *state->last)) {
                    state->last = value;
                    state->observer.OnNext(*value);
                }
                return state->disposed;
            });
            return Subscription::Create([state, &scheduler]() noexcept {
                state->disposed = true;
                scheduler.RemovePoller(state->poller);
            });
        });
}

}  // namespace detail

template <typename T>
Observable<T> Observable<T>::Delay(tasks::Duration delay, tasks::FrameScheduler& scheduler,
                                   tasks::TimeKind kind) const {
    return Create([source = *this, delay, &scheduler, kind](Observer<T> observer) {
        auto state = std::make_shared<detail::DelayState<T>>(scheduler, std::move(observer));
        Subscription upstream = source.Subscribe(Observer<T>{
            [state, delay, kind](const T& value) {
                if (state->disposed) {
                    return;
                }
                state->pending.push_back(
                    state->scheduler.ScheduleAfter(delay, kind, [state, value] {
                        state->pending.pop_front();
                        if (!state->disposed) {
                            state->observer.OnNext(value);
                        }
                    }));
            },
            [state, delay, kind] {
                if (state->disposed) {
                    return;
                }
                // Completion follows the items still on their way.
                state->pending.push_back(state->scheduler.ScheduleAfter(delay, kind, [state] {
                    state->pending.pop_front();
                    if (!state->disposed) {
                        state->disposed = true;
                        state->observer.OnCompleted();
                    }
                }));
            }});
        if (state->disposed) {
            upstream.Dispose();
        } else {
            state->upstream = std::move(upstream);
        }
        return Subscription::Create([state]() noexcept { state->Close(); });
    });
}

template <typename T>
Observable<T> Observable<T>::ThrottleFirst(tasks::Duration window, tasks::FrameScheduler& scheduler,
                                           tasks::TimeKind kind) const {
    // The window is measured on the frame clock: an item passes when no item has
    // passed yet or the window after the last passed one has run out. Dropped
    // items leave the window as it is.
    return Create([source = *this, window, &scheduler, kind](Observer<T> observer) {
        return source.Subscribe(
            Observer<T>{[&scheduler, window, kind, passed = false, reopensAt = tasks::Duration{0},
                         next = std::move(observer.next)](const T& value) mutable {
                            const tasks::Duration now = scheduler.Now(kind);
                            if (passed && now < reopensAt) {
                                return;
                            }
                            passed = true;
                            reopensAt = now + window;
                            next(value);
                        },
                        std::move(observer.completed)});
    });
}

// 0, 1, 2, ... one every `period`, the first one `period` after subscribing.
inline Observable<std::int64_t> Interval(tasks::Duration period, tasks::FrameScheduler& scheduler,
                                         tasks::TimeKind kind = tasks::TimeKind::Scaled) {
    return detail::Ticks(period, period, true, scheduler, kind);
}

// A single 0 `dueTime` after subscribing, then completes.
inline Observable<std::int64_t> Timer(tasks::Duration dueTime, tasks::FrameScheduler& scheduler,
                                      tasks::TimeKind kind = tasks::TimeKind::Scaled) {
    return detail::Ticks(dueTime, dueTime, false, scheduler, kind);
}

// 0 `dueTime` after subscribing, then 1, 2, ... one every `period`.
inline Observable<std::int64_t> Timer(tasks::Duration dueTime, tasks::Duration period,
                                      tasks::FrameScheduler& scheduler,
                                      tasks::TimeKind kind = tasks::TimeKind::Scaled) {
    return detail::Ticks(dueTime, period, true, scheduler, kind);
}

// 0, 1, 2, ... once per frame in the late-update phase, after that phase's
// posted work, starting with the next late update (this frame's when subscribed
// before it). The per-frame step of a view that follows what the update phase
// moved, kept in a CompositeDisposable like any subscription.
inline Observable<std::int64_t> EveryLateUpdate(tasks::FrameScheduler& scheduler) {
    return Observable<std::int64_t>::Create([&scheduler](Observer<std::int64_t> observer) {
        struct State {
            Observer<std::int64_t> observer;
            std::int64_t count = 0;
            tasks::FrameScheduler::PollerId updater = 0;
            bool disposed = false;
        };
        auto state = std::make_shared<State>(State{std::move(observer)});
        state->updater = scheduler.AddLateUpdater([state] {
            if (!state->disposed) {
                state->observer.OnNext(state->count++);
            }
            return state->disposed;
        });
        return Subscription::Create([state, &scheduler]() noexcept {
            state->disposed = true;
            scheduler.RemovePoller(state->updater);
        });
    });
}

// Samples `getter()` once per frame in the update phase and publishes the value
// whenever it differs (operator==) from the last one sampled. The value sampled at
// subscription is delivered at once or only kept as the baseline, as `first` says.
// What the getter reads must outlive the subscription; see the overload below.
template <typename F>
auto EveryValueChanged(F getter, tasks::FrameScheduler& scheduler, FirstValue first)
    -> Observable<std::decay_t<std::invoke_result_t<F&>>> {
    using T = std::decay_t<std::invoke_result_t<F&>>;
    return detail::SampleChanges<T>(
        [getter = std::move(getter)]() mutable { return std::optional<T>(getter()); }, scheduler,
        first);
}

// The same, sampling `getter(owner)` while the owner lives; when the owner is gone
// the stream completes, so a view that outlives the sampled object is safe.
template <typename O, typename F>
auto EveryValueChanged(std::weak_ptr<O> owner, F getter, tasks::FrameScheduler& scheduler,
                       FirstValue first) -> Observable<std::decay_t<std::invoke_result_t<F&, O&>>> {
    using T = std::decay_t<std::invoke_result_t<F&, O&>>;
    return detail::SampleChanges<T>(
        [owner = std::move(owner), getter = std::move(getter)]() mutable -> std::optional<T> {
            if (const std::shared_ptr<O> target = owner.lock()) {
                return getter(*target);
            }
            return std::nullopt;
        },
        scheduler, first);
}

}  // namespace vt::rx
