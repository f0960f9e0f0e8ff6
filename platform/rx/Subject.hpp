#pragma once
// The publishing side of a stream. An entity keeps its Subject private, publishes
// every change with OnNext, and hands out AsObservable() for the rules to
// subscribe to. Items are delivered synchronously, in subscription order, before
// OnNext returns (see StreamCore.hpp for the rules of re-entrant delivery).
//
// Destroying a subject ends every subscription to it without calling anyone;
// handles and observables taken from it stay safe to use (they do nothing),
// also when the subject is destroyed from inside one of its own deliveries.
// OnCompleted ends the stream explicitly: observers are told, then detached.
// A moved-from subject is empty: it publishes nothing.
//
// Streams belong to the main thread: nothing here takes a lock. Work from other
// threads is posted to the main thread (FrameScheduler::MainThread) first.

#include <concepts>
#include <memory>
#include <utility>

#include "rx/Observable.hpp"
#include "rx/StreamCore.hpp"

namespace vt::rx {

namespace detail {

template <typename T>
class StreamSource final : public ObservableSource<T> {
public:
    explicit StreamSource(std::weak_ptr<StreamCore<T>> core) noexcept : _core(std::move(core)) {}

    Subscription Subscribe(Observer<T> observer) const override {
        const std::shared_ptr<StreamCore<T>> core = _core.lock();
        if (!core) {
            return {};
        }
        return MakeStreamSubscription(core, core->Add(std::move(observer)));
    }

private:
    std::weak_ptr<StreamCore<T>> _core;
};

}  // namespace detail

template <typename T>
class Subject {
public:
    Subject() : _core(std::make_shared<detail::StreamCore<T>>()) {}
    ~Subject() { Release(); }
    Subject(Subject&& other) noexcept : _core(std::move(other._core)) {}
    Subject& operator=(Subject&& other) noexcept {
        if (this != &other) {
            Release();
            _core = std::move(other._core);
        }
        return *this;
    }
    Subject(const Subject&) = delete;
    Subject& operator=(const Subject&) = delete;

    // Delivers the item to every current observer before returning. An exception
    // thrown by an observer propagates to the caller; later observers miss the item.
    void OnNext(const T& value) {
        if (_core) {
            _core->Publish(value);
        }
    }
    void OnNext() requires std::same_as<T, Unit> { OnNext(Unit{}); }
    void OnCompleted() {
        if (_core) {
            _core->Complete();
        }
    }

    Observable<T> AsObservable() const {
        return Observable<T>(std::make_shared<const detail::StreamSource<T>>(_core));
    }
    template <typename... Handlers>
    Subscription Subscribe(Handlers&&... handlers) const {
        return AsObservable().Subscribe(std::forward<Handlers>(handlers)...);
    }

    bool HasObservers() const noexcept { return ObserverCount() > 0; }
    std::size_t ObserverCount() const noexcept { return _core ? _core->ObserverCount() : 0; }

private:
    void Release() noexcept {
        if (_core) {
            detail::StreamCore<T>& core = *_core;
            core.Terminate(std::move(_core));
        }
    }

    std::shared_ptr<detail::StreamCore<T>> _core;
};

}  // namespace vt::rx
