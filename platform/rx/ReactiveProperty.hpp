#pragma once
// A value that publishes its changes. Each new subscriber is handed the current
// value at once, inside Subscribe, and then every change; SetValue publishes only
// when the new value differs (operator==) from the current one, while
// SetValueAndForceNotify always publishes.
//
// An entity owns a ReactiveProperty and exposes it as ReadOnlyReactiveProperty,
// the view the rules read (Value) and subscribe to. Observables taken from either
// replay the current value on every Subscribe and stay safe after the property
// is gone (they then publish nothing).
//
// Each item is a copy of the value as it was set. A subscriber that sets the
// property again from inside a delivery publishes the new value depth-first, like
// any stream: later subscribers then receive the new item before the one that was
// being delivered, which is unchanged by the second set.

#include <concepts>
#include <memory>
#include <utility>

#include "rx/Observable.hpp"
#include "rx/StreamCore.hpp"

namespace vt::rx {

namespace detail {

template <typename T>
struct PropertyCore {
    explicit PropertyCore(T initial) : value(std::move(initial)) {}
    T value;
    StreamCore<T> stream;
};

template <typename T>
class PropertySource final : public ObservableSource<T> {
public:
    explicit PropertySource(std::weak_ptr<PropertyCore<T>> core) noexcept
        : _core(std::move(core)) {}

    Subscription Subscribe(Observer<T> observer) const override {
        const std::shared_ptr<PropertyCore<T>> core = _core.lock();
        if (!core) {
            return {};
        }
        // The stream shares the property's lifetime.
        const std::shared_ptr<StreamCore<T>> stream(core, &core->stream);
        const auto id = stream->Add(std::move(observer));
        // Made before the replay, so a throwing subscriber is detached again.
        Subscription subscription = MakeStreamSubscription(stream, id);
        // Added first, then handed the value: a change made from inside the replay
        // reaches the new subscriber too.
        const T current = core->value;
        stream->PublishTo(id, current);
        return subscription;
    }

private:
    std::weak_ptr<PropertyCore<T>> _core;
};

}  // namespace detail

template <typename T>
class ReadOnlyReactiveProperty {
public:
    ReadOnlyReactiveProperty(const ReadOnlyReactiveProperty&) = delete;
    ReadOnlyReactiveProperty& operator=(const ReadOnlyReactiveProperty&) = delete;

    const T& Value() const noexcept { return _core->value; }

    // A stream that hands each subscriber the current value first.
    Observable<T> AsObservable() const {
        return Observable<T>(std::make_shared<const detail::PropertySource<T>>(_core));
    }
    template <typename... Handlers>
    Subscription Subscribe(Handlers&&... handlers) const {
        return AsObservable().Subscribe(std::forward<Handlers>(handlers)...);
    }

    std::size_t ObserverCount() const noexcept { return _core->stream.ObserverCount(); }

protected:
    explicit ReadOnlyReactiveProperty(T initial)
        : _core(std::make_shared<detail::PropertyCore<T>>(std::move(initial))) {}
    ~ReadOnlyReactiveProperty() {
        detail::PropertyCore<T>& core = *_core;
        core.stream.Terminate(std::move(_core));
    }

    void Publish(T value) {
        detail::PropertyCore<T>& core = *_core;
        core.value = std::move(value);
        // The item is a copy: the property may change (or go) during the delivery.
        const T item = core.value;
        core.stream.Publish(item);
    }

    std::shared_ptr<detail::PropertyCore<T>> _core;
};

template <typename T>
class ReactiveProperty final : public ReadOnlyReactiveProperty<T> {
public:
    ReactiveProperty() requires std::default_initializable<T> : ReadOnlyReactiveProperty<T>(T{}) {}
    explicit ReactiveProperty(T initial) : ReadOnlyReactiveProperty<T>(std::move(initial)) {}

    // Publishes only when the value changes.
    void SetValue(T value) requires std::equality_comparable<T> {
        if (this->Value() == value) {
            return;
        }
        this->Publish(std::move(value));
    }
    // Publishes even when the value is equal to the current one.
    void SetValueAndForceNotify(T value) { this->Publish(std::move(value)); }
};

}  // namespace vt::rx
