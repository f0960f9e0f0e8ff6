/*
 * Builds derived streams as Create calls whose lambda holds a copy of the source, so the upstream
 * subscription is made when someone subscribes to the result, and counters, last items and running
 * results start afresh for that subscriber. Where, Select, Skip, DistinctUntilChanged and both
 * Scans keep what they need inside the item handler and return the upstream's own handle. First,
 * Take, TakeUntil and SkipUntil can end or open by themselves, so their handlers and returned
 * handle share one GateState. In those four, an ending closes the gate before the observer hears
 * of it, and an upstream handle is stored only after Subscribe has returned it.
 */
#pragma once
// Filtering and shaping operators of Observable: Where, Select, AsUnitObservable,
// Skip, DistinctUntilChanged, Scan, First, Take, TakeUntil and SkipUntil.
//
// Stateless operators wrap the observer inside the upstream subscription, so a
// chain costs one call per stage and nothing else. Stateful ones keep a small
// state shared by their handlers and their handle; an upstream item may arrive
// before the upstream subscription has been returned (a property hands over its
// current value inside Subscribe), which each of them allows for.

#include <concepts>
#include <optional>
#include <type_traits>
#include <utility>

#include "rx/Observable.hpp"

namespace vt::rx {

template <typename T>
template <tasks::AwaitSafeCallable P>
Observable<T> Observable<T>::Where(P&& predicate) const {
    // The predicate is stored decayed, by value, and copied again for each subscription, so a
    // predicate with its own counters does not share them between subscribers. The inner lambda is
    // mutable so that such a predicate can be called.
    return Create([source = *this, predicate = std::decay_t<P>(std::forward<P>(predicate))](
                      Observer<T> observer) {
        // Completion is handed through untouched, and the upstream handle is the result itself:
        // ending it ends the source subscription with no state of this stage left to close.
        return source.Subscribe(
            Observer<T>{[predicate, next = std::move(observer.next)](const T& value) mutable {
                            if (predicate(value)) {
                                next(value);
                            }
                        },
                        std::move(observer.completed)});
    });
}

// The item type is the selector's result with references and const removed, so a selector
// answering a const reference still gives a stream of values.
template <typename T>
template <tasks::AwaitSafeCallable F>
Observable<std::decay_t<std::invoke_result_t<std::decay_t<F>&, const T&>>> Observable<T>::Select(
    F&& selector) const {
    using U = std::decay_t<std::invoke_result_t<std::decay_t<F>&, const T&>>;
    static_assert(!std::is_void_v<U>, "Select needs a selector that answers a value");
    return Observable<U>::Create([source = *this,
                                  selector = std::decay_t<F>(std::forward<F>(selector))](
                                     Observer<U> observer) {
        // The selector's answer is bound to a const reference for the length of the next call; an
        // observer that wants it longer has to copy it.
        return source.Subscribe(Observer<T>{[selector, next = std::move(observer.next)](
                                                const T& value) mutable { next(selector(value)); },
                                            std::move(observer.completed)});
    });
}

template <typename T>
Observable<Unit> Observable<T>::AsUnitObservable() const {
    // A stream that is already one of signals is returned as it is, which spares a stage that
    // would turn Unit into Unit.
    if constexpr (std::is_same_v<T, Unit>) {
        return *this;
    } else {
        return Select([](const T&) { return Unit{}; });
    }
}

template <typename T>
Observable<T> Observable<T>::Skip(std::size_t count) const {
    return Create([source = *this, count](Observer<T> observer) {
        return source.Subscribe(Observer<T>{
            [remaining = count, next = std::move(observer.next)](const T& value) mutable {
                // Counts down to zero and then stays there. With count 2, items a, b, c leave
                // remaining at 1, 0, 0 and only c passes; count 0 passes everything. A source that
                // completes early still completes the result, with no items.
                if (remaining > 0) {
                    --remaining;
                    return;
                }
                next(value);
            },
            std::move(observer.completed)});
    });
}

template <typename T>
Observable<T> Observable<T>::DistinctUntilChanged() const {
    static_assert(std::equality_comparable<T>, "DistinctUntilChanged compares items with ==");
    return Create([source = *this](Observer<T> observer) {
        return source.Subscribe(Observer<T>{
            [last = std::optional<T>(), next = std::move(observer.next)](const T& value) mutable {
                // An empty last lets the first item through whatever its value. Only neighbours
                // are compared, so 1, 1, 2, 1 comes out as 1, 2, 1. A value unequal to itself,
                // such as a floating-point NaN, passes every time.
                if (last && *last == value) {
                    return;
                }
                // Stored before delivery, so an item the observer publishes from inside next is
                // compared with this one and not with its predecessor.
                last = value;
                next(value);
            },
            std::move(observer.completed)});
    });
}

// Publishes the running result after each item; the seed itself is not published. With seed 10 and
// addition, items 1, 2, 3 give 11, 13, 16.
template <typename T>
template <typename S, tasks::AwaitSafeCallable F>
Observable<S> Observable<T>::Scan(S seed, F&& accumulator) const {
    static_assert(std::is_invocable_r_v<S, std::decay_t<F>&, const S&, const T&>,
                  "Scan's accumulator takes (result, item) and answers the new result");
    return Observable<S>::Create([source = *this, seed = std::move(seed),
                                  accumulator = std::decay_t<F>(std::forward<F>(accumulator))](
                                     Observer<S> observer) {
        return source.Subscribe(Observer<T>{
            [result = seed, accumulator, next = std::move(observer.next)](const T& value) mutable {
                // The accumulator sees the old result as const and its answer is assigned
                // afterwards, so if it throws, the result stays as it was and the item publishes
                // nothing.
                result = accumulator(std::as_const(result), value);
                // A copy: the observer may publish into this stream again.
                const S item = result;
                next(item);
            },
            std::move(observer.completed)});
    });
}

// Without a seed the first item serves as the starting result, which is why result and item share
// the type T. With addition, items 1, 2, 3 give 1, 3, 6.
template <typename T>
template <tasks::AwaitSafeCallable F>
Observable<T> Observable<T>::Scan(F&& accumulator) const {
    static_assert(std::is_invocable_r_v<T, std::decay_t<F>&, const T&, const T&>,
                  "Scan's accumulator takes (result, item) and answers the new result");
    return Create([source = *this, accumulator = std::decay_t<F>(std::forward<F>(accumulator))](
                      Observer<T> observer) {
        return source.Subscribe(
            Observer<T>{[result = std::optional<T>(), accumulator,
                         next = std::move(observer.next)](const T& value) mutable {
                            if (result) {
                                result = accumulator(std::as_const(*result), value);
                            } else {
                                // The first item is published unchanged, without a call to the
                                // accumulator.
                                result = value;
                            }
                            // Delivering *result directly would let a nested publish change the
                            // value under the observer: with addition, publishing 3 while handling
                            // 1 turns the result into 4.
                            const T item = *result;
                            next(item);
                        },
                        std::move(observer.completed)});
    });
}

namespace detail {

// The shared state of a one-shot operator: done once it has completed or its
// handle has ended; `upstream` is empty until the upstream Subscribe has returned.
template <typename T>
struct GateState {
    explicit GateState(Observer<T>&& downstream) : observer(std::move(downstream)) {}
    Observer<T> observer;
    Subscription upstream;
    // Filled by TakeUntil and SkipUntil; First and Take leave it empty, and Close disposes it all
    // the same.
    Subscription trigger;
    bool done = false;
    // Set by SkipUntil's trigger and not reset afterwards.
    bool open = false;
    // Separates an ending asked for through the handle from one the operator reached itself. First
    // and Take set done before delivering their last item, so done cannot tell them whether
    // completion is still wanted.
    bool disposed = false;

    // Ends both subscriptions; the observer stays alive because a handler of
    // this state may be running.
    void Close() noexcept {
        // Set before the two Dispose calls, so a handler reached while they run already finds the
        // state finished. Close may run twice, once when the operator completes and again when the
        // handle ends.
        done = true;
        upstream.Dispose();
        trigger.Dispose();
    }
    // Keeps an upstream subscription unless the state closed while it was being made.
    static void Keep(Subscription& slot, Subscription&& made, bool done) noexcept {
        // When the state closed inside Subscribe, the slot was still empty and Close had nothing
        // to end, so the new subscription must be ended here or it would outlive the operator.
        if (done) {
            made.Dispose();
        } else {
            slot = std::move(made);
        }
    }
};

template <typename T>
Subscription CloseOnDispose(std::shared_ptr<GateState<T>> state) {
    return Subscription::Create([state = std::move(state)]() noexcept {
        // Marked before closing, so an operator in the middle of delivering its last item sees it
        // on return and leaves out the completion.
        state->disposed = true;
        state->Close();
    });
}

}  // namespace detail

template <typename T>
Observable<T> Observable<T>::First() const {
    return Create([source = *this](Observer<T> observer) {
        auto state = std::make_shared<detail::GateState<T>>(std::move(observer));
        Subscription upstream = source.Subscribe(Observer<T>{[state](const T& value) {
                                                                 if (state->done) {
                                                                     return;
                                                                 }
                                                                 // Closed before delivery: an item published from
                                                                 // inside the observer finds done set and is dropped,
                                                                 // and an observer that throws leaves the stream
                                                                 // already ended, without a completion.
                                                                 state->Close();
                                                                 state->observer.OnNext(value);
                                                                 // The observer may have ended its
                                                                 // subscription while taking the
                                                                 // item.
                                                                 if (!state->disposed) {
                                                                     state->observer.OnCompleted();
                                                                 }
                                                             },
                                                             [state] {
                                                                 // Reached when the source completes before any item:
                                                                 // the result then completes empty. After an item,
                                                                 // done is set and a second completion is held back.
                                                                 if (!state->done) {
                                                                     state->Close();
                                                                     state->observer.OnCompleted();
                                                                 }
                                                             }});
        detail::GateState<T>::Keep(state->upstream, std::move(upstream), state->done);
        return detail::CloseOnDispose(std::move(state));
    });
}

template <typename T>
Observable<T> Observable<T>::Take(std::size_t count) const {
    return Create([source = *this, count](Observer<T> observer) {
        // Zero is settled without subscribing to the source. It also keeps the unsigned countdown
        // from starting at 0, where the first decrement would wrap to the largest value.
        if (count == 0) {
            observer.OnCompleted();
            return Subscription{};
        }
        auto state = std::make_shared<detail::GateState<T>>(std::move(observer));
        Subscription upstream = source.Subscribe(
            Observer<T>{[state, remaining = count](const T& value) mutable {
                            if (state->done) {
                                return;
                            }
                            // Counted before delivery, so nested items use up the count too. With
                            // Take(2), an item published while the first is handled becomes the
                            // last and completes the stream; the outer call then holds last as
                            // false and does not complete it again.
                            const bool last = --remaining == 0;
                            if (last) {
                                state->Close();
                            }
                            state->observer.OnNext(value);
                            // The observer may have ended its subscription while
                            // taking the item.
                            if (last && !state->disposed) {
                                state->observer.OnCompleted();
                            }
                        },
                        [state] {
                            // A source that completes with fewer than count items completes the
                            // result early.
                            if (!state->done) {
                                state->Close();
                                state->observer.OnCompleted();
                            }
                        }});
        detail::GateState<T>::Keep(state->upstream, std::move(upstream), state->done);
        return detail::CloseOnDispose(std::move(state));
    });
}

template <typename T>
template <typename U>
Observable<T> Observable<T>::TakeUntil(const Observable<U>& trigger) const {
    return Create([source = *this, trigger](Observer<T> observer) {
        auto state = std::make_shared<detail::GateState<T>>(std::move(observer));
        // Subscribed before the source, so a trigger that fires inside Subscribe ends the stream
        // before any item is taken. No completion handler is passed: a trigger that completes
        // without firing leaves the stream running.
        Subscription triggered = trigger.Subscribe([state](const U&) {
            if (!state->done) {
                state->Close();
                state->observer.OnCompleted();
            }
        });
        detail::GateState<T>::Keep(state->trigger, std::move(triggered), state->done);
        // The observer has already been completed, so the source is not subscribed at all and an
        // empty handle is enough.
        if (state->done) {
            return Subscription{};
        }
        Subscription upstream = source.Subscribe(Observer<T>{[state](const T& value) {
                                                                 if (!state->done) {
                                                                     state->observer.OnNext(value);
                                                                 }
                                                             },
                                                             [state] {
                                                                 if (!state->done) {
                                                                     // The source's completion ends the trigger
                                                                     // subscription as well, so a later trigger cannot
                                                                     // complete the observer twice.
                                                                     state->Close();
                                                                     state->observer.OnCompleted();
                                                                 }
                                                             }});
        detail::GateState<T>::Keep(state->upstream, std::move(upstream), state->done);
        return detail::CloseOnDispose(std::move(state));
    });
}

template <typename T>
template <typename U>
Observable<T> Observable<T>::SkipUntil(const Observable<U>& trigger) const {
    return Create([source = *this, trigger](Observer<T> observer) {
        auto state = std::make_shared<detail::GateState<T>>(std::move(observer));
        // Subscribed before the source, so that with a trigger that fires inside Subscribe even an
        // item the source hands over while being subscribed gets through.
        Subscription triggered = trigger.Subscribe([state](const U&) {
            state->open = true;
            // One firing is enough. If it comes inside Subscribe, the slot is still empty here and
            // the Keep call below ends the subscription instead.
            state->trigger.Dispose();
        });
        // Once open, the trigger is no longer needed.
        detail::GateState<T>::Keep(state->trigger, std::move(triggered), state->open);
        Subscription upstream = source.Subscribe(Observer<T>{[state](const T& value) {
                                                                 if (state->open && !state->done) {
                                                                     state->observer.OnNext(value);
                                                                 }
                                                             },
                                                             [state] {
                                                                 // Completion does not wait for the gate to open: a
                                                                 // source that ends before the trigger fires
                                                                 // completes the result with no items.
                                                                 if (!state->done) {
                                                                     state->Close();
                                                                     state->observer.OnCompleted();
                                                                 }
                                                             }});
        detail::GateState<T>::Keep(state->upstream, std::move(upstream), state->done);
        return detail::CloseOnDispose(std::move(state));
    });
}

}  // namespace vt::rx
