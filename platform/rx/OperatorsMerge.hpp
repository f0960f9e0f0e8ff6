#pragma once
// Merging streams: the items of several streams of one type as they come, or of
// streams of mixed types as signals. A merged stream completes once every source
// has completed; ending its subscription ends the subscriptions to every source.
//
// CombineLatest pairs streams instead: the latest item of each, whenever any
// of them publishes.

#include <array>
#include <optional>
#include <tuple>

#include "rx/Observable.hpp"

namespace vt::rx {

namespace detail {

template <typename T>
struct MergeState {
    explicit MergeState(Observer<T>&& downstream) : observer(std::move(downstream)) {}
    Observer<T> observer;
    std::vector<Subscription> sources;
    std::size_t running = 0;
    bool disposed = false;

    void Close() noexcept {
        disposed = true;
        std::vector<Subscription> ending;
        ending.swap(sources);
        for (Subscription& source : ending) {
            source.Dispose();
        }
    }
};

}  // namespace detail

template <typename T>
Observable<T> Merge(std::vector<Observable<T>> sources) {
    return Observable<T>::Create([sources = std::move(sources)](Observer<T> observer) {
        auto state = std::make_shared<detail::MergeState<T>>(std::move(observer));
        state->running = sources.size();
        if (sources.empty()) {
            state->observer.OnCompleted();
            return Subscription{};
        }
        auto forward = [state](const T& value) {
            if (!state->disposed) {
                state->observer.OnNext(value);
            }
        };
        auto completed = [state] {
            if (!state->disposed && --state->running == 0) {
                state->Close();
                state->observer.OnCompleted();
            }
        };
        for (const Observable<T>& source : sources) {
            Subscription subscription = source.Subscribe(Observer<T>{forward, completed});
            if (state->disposed) {
                subscription.Dispose();
                return Subscription{};
            }
            state->sources.push_back(std::move(subscription));
        }
        return Subscription::Create([state]() noexcept { state->Close(); });
    });
}

template <typename T, std::same_as<Observable<T>>... Rest>
Observable<T> Merge(const Observable<T>& first, const Rest&... rest) {
    return Merge(std::vector<Observable<T>>{first, rest...});
}

// Streams of any item types merged into one stream of signals.
template <typename... Ts>
Observable<Unit> MergeAsUnit(const Observable<Ts>&... sources) {
    return Merge(std::vector<Observable<Unit>>{sources.AsUnitObservable()...});
}

namespace detail {

template <typename... Ts>
struct CombineState {
    using Item = std::tuple<Ts...>;
    static constexpr std::size_t Count = sizeof...(Ts);

    explicit CombineState(Observer<Item>&& downstream) : observer(std::move(downstream)) {}
    Observer<Item> observer;
    std::tuple<std::optional<Ts>...> latest;
    std::array<Subscription, Count> sources;
    std::size_t completed = 0;
    bool done = false;

    void Close() noexcept {
        done = true;
        for (Subscription& source : sources) {
            source.Dispose();
        }
    }

    template <std::size_t I>
    static void Next(const std::shared_ptr<CombineState>& self,
                     const std::tuple_element_t<I, Item>& value) {
        if (self->done) {
            return;
        }
        std::get<I>(self->latest) = value;
        const bool ready = std::apply(
            [](const auto&... each) { return (each.has_value() && ...); }, self->latest);
        if (ready) {
            const Item item =
                std::apply([](const auto&... each) { return Item{*each...}; }, self->latest);
            self->observer.OnNext(item);
        }
    }

    // A source that ends before its first item means no pair can ever be made.
    template <std::size_t I>
    static void Completed(const std::shared_ptr<CombineState>& self) {
        if (self->done) {
            return;
        }
        if (++self->completed == Count || !std::get<I>(self->latest).has_value()) {
            self->Close();
            self->observer.OnCompleted();
        }
    }

    template <std::size_t I>
    static void Subscribe(const std::shared_ptr<CombineState>& self,
                          const Observable<std::tuple_element_t<I, Item>>& source) {
        using T = std::tuple_element_t<I, Item>;
        if (self->done) {
            return;
        }
        Subscription made = source.Subscribe(
            Observer<T>{[self](const T& value) { Next<I>(self, value); },
                        [self] { Completed<I>(self); }});
        if (self->done) {
            made.Dispose();
        } else {
            self->sources[I] = std::move(made);
        }
    }
};

}  // namespace detail

// A tuple of the latest item of every source, published whenever any source
// publishes, once each has published at least once. Sources are subscribed in
// order, so streams that hand out a value inside Subscribe (properties) give
// their first tuple inside Subscribe. Completes once every source has
// completed, or as soon as one completes without ever having published.
template <typename... Ts>
requires(sizeof...(Ts) >= 2) Observable<std::tuple<Ts...>> CombineLatest(
    const Observable<Ts>&... sources) {
    using State = detail::CombineState<Ts...>;
    return Observable<std::tuple<Ts...>>::Create(
        [sources = std::make_tuple(sources...)](Observer<std::tuple<Ts...>> observer) {
            auto state = std::make_shared<State>(std::move(observer));
            [&]<std::size_t... I>(std::index_sequence<I...>) {
                (State::template Subscribe<I>(state, std::get<I>(sources)), ...);
            }(std::index_sequence_for<Ts...>{});
            if (state->done) {
                return Subscription{};
            }
            return Subscription::Create([state]() noexcept { state->Close(); });
        });
}

template <typename T>
template <typename U, tasks::AwaitSafeCallable F>
auto Observable<T>::CombineLatest(const Observable<U>& other, F&& selector) const
    -> Observable<std::decay_t<std::invoke_result_t<std::decay_t<F>&, const T&, const U&>>> {
    // Named, so that Select takes it as an lvalue even where the selector owns something.
    const auto select = [selector = std::decay_t<F>(std::forward<F>(selector))](
                            const std::tuple<T, U>& pair) mutable {
        return std::apply(selector, pair);
    };
    return rx::CombineLatest(*this, other).Select(select);
}

}  // namespace vt::rx
