#pragma once
// The subscribing side of a stream, and the operators that build one stream out of
// others. An Observable is a cheap, copyable handle: entities keep their Subject
// private and hand out its Observable, and the rules chain operators onto it:
//
//     time.DateObservable().Skip(1).Where(IsFirstMonth).Subscribe(...).AddTo(_disposables);
//
// An Observable never owns the stream it reads: subscribing after the stream's owner
// is gone yields an empty subscription, and a default-constructed Observable never
// publishes. Each Subscribe starts an independent subscription (operators keep their
// state, such as Skip's count, per subscription).
//
// Time-based operators take the frame scheduler explicitly; the scheduler must
// outlive every subscription made through them (it lives for the whole run).

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "rx/Observer.hpp"
#include "rx/Subscription.hpp"
#include "rx/Unit.hpp"
#include "tasks/AwaitSafeCallable.hpp"
#include "tasks/FrameScheduler.hpp"

namespace vt::rx {

template <typename T>
class Observable;

template <typename T>
Observable<T> Merge(std::vector<Observable<T>> sources);

namespace detail {

// How a stream is subscribed to: a subject's list, a property, or an operator.
template <typename T>
class ObservableSource {
public:
    virtual ~ObservableSource() = default;
    // The observer's `next` is never empty here.
    virtual Subscription Subscribe(Observer<T> observer) const = 0;
};

template <typename T, typename F>
class FunctionSource final : public ObservableSource<T> {
public:
    explicit FunctionSource(F subscribe) : _subscribe(std::move(subscribe)) {}
    Subscription Subscribe(Observer<T> observer) const override {
        return _subscribe(std::move(observer));
    }

private:
    F _subscribe;
};

}  // namespace detail

template <typename T>
class Observable {
public:
    using ValueType = T;

    // A stream that never publishes.
    Observable() = default;
    explicit Observable(std::shared_ptr<const detail::ObservableSource<T>> source) noexcept
        : _source(std::move(source)) {}

    // A stream whose subscription runs `subscribe(Observer<T>) -> Subscription`.
    template <typename F>
    static Observable Create(F subscribe) {
        return Observable(std::make_shared<const detail::FunctionSource<T, std::decay_t<F>>>(
            std::move(subscribe)));
    }

    Subscription Subscribe(Observer<T> observer) const {
        if (!observer.next) {
            observer.next = [](const T&) {};
        }
        if (!_source) {
            return {};
        }
        return _source->Subscribe(std::move(observer));
    }
    // `onNext` takes the item (const T&) or nothing.
    template <detail::ItemHandlerOf<T> F>
    Subscription Subscribe(F&& onNext) const {
        return Subscribe(Observer<T>{detail::ItemHandler<T>(std::forward<F>(onNext)), {}});
    }
    template <detail::ItemHandlerOf<T> F, std::invocable C>
    Subscription Subscribe(F&& onNext, C&& onCompleted) const {
        return Subscribe(Observer<T>{detail::ItemHandler<T>(std::forward<F>(onNext)),
                                     std::function<void()>(std::forward<C>(onCompleted))});
    }

    // --- filtering and shaping (OperatorsFilter.hpp) ------------------------------
    // Operators taking a callable refuse a temporary one that owns something
    // where the compiler would destroy it twice inside a co_await expression
    // (tasks/AwaitSafeCallable.hpp): name such a lambda first.
    //
    // Only the items for which `predicate(item)` holds.
    template <tasks::AwaitSafeCallable P>
    Observable<T> Where(P&& predicate) const;
    // Each item mapped through `selector`.
    template <tasks::AwaitSafeCallable F>
    Observable<std::decay_t<std::invoke_result_t<std::decay_t<F>&, const T&>>> Select(
        F&& selector) const;
    // Every item turned into a signal.
    Observable<Unit> AsUnitObservable() const;
    // Drops the first `count` items of each subscription.
    Observable<T> Skip(std::size_t count) const;
    // The first item, then completes.
    Observable<T> First() const;
    // The first `count` items, then completes (at once when `count` is 0).
    Observable<T> Take(std::size_t count) const;
    // Drops an item equal (operator==) to the one passed before it.
    Observable<T> DistinctUntilChanged() const;
    // The running result of `accumulator(result, item)`, starting from `seed`,
    // published after each item.
    template <typename S, tasks::AwaitSafeCallable F>
    Observable<S> Scan(S seed, F&& accumulator) const;
    // The same, starting from the first item, which passes as it is.
    template <tasks::AwaitSafeCallable F>
    Observable<T> Scan(F&& accumulator) const;
    // Items until the trigger's first item; then completes. The trigger is
    // subscribed first, so an item that reaches both ends the stream without passing.
    template <typename U>
    Observable<T> TakeUntil(const Observable<U>& trigger) const;
    // Drops items until the trigger's first item. The trigger is subscribed first,
    // so an item that reaches both opens the gate and passes.
    template <typename U>
    Observable<T> SkipUntil(const Observable<U>& trigger) const;

    // --- combining (OperatorsMerge.hpp) ---------------------------------------------
    // The items of this stream and the others as they come; completes when all have.
    template <std::same_as<Observable<T>>... Others>
    Observable<T> Merge(const Others&... others) const {
        return rx::Merge(std::vector<Observable<T>>{*this, others...});
    }
    // `selector(latest of this, latest of other)` whenever either publishes, once
    // both have published; see rx::CombineLatest.
    template <typename U, tasks::AwaitSafeCallable F>
    auto CombineLatest(const Observable<U>& other, F&& selector) const
        -> Observable<std::decay_t<std::invoke_result_t<std::decay_t<F>&, const T&, const U&>>>;

    // --- time (OperatorsTime.hpp) -----------------------------------------------------
    // Each item `delay` later, in order; pending items are dropped when the
    // subscription ends. Delivered in the update phase, never synchronously.
    Observable<T> Delay(tasks::Duration delay, tasks::FrameScheduler& scheduler,
                        tasks::TimeKind kind = tasks::TimeKind::Scaled) const;
    // The first item passes; items within `window` after a passed item are dropped
    // and do not extend the window.
    Observable<T> ThrottleFirst(tasks::Duration window, tasks::FrameScheduler& scheduler,
                                tasks::TimeKind kind = tasks::TimeKind::Scaled) const;

private:
    std::shared_ptr<const detail::ObservableSource<T>> _source;
};

}  // namespace vt::rx

#include "rx/OperatorsFilter.hpp"
#include "rx/OperatorsMerge.hpp"
#include "rx/OperatorsTime.hpp"
