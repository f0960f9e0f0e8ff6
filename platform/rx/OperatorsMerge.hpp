#pragma once
// Merging streams: the items of several streams of one type as they come, or of
// streams of mixed types as signals. A merged stream completes once every source
// has completed; ending its subscription ends the subscriptions to every source.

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

}  // namespace vt::rx
