#pragma once
// A filter of one event's trigger stream that keeps a broken event from
// breaking the others. The streams an event judge listens to (the clock, talk
// and inspect requests, room changes) are shared by every event and by other
// rules; an exception thrown while judging one event would leave the delivery
// and take the item from every later subscriber. Here it ends only this event's
// subscription: the error is logged once as a warning naming the event, and the
// event is not judged again until its judge is built anew (the next daily
// scene). Items the test passes go on; items it fails are dropped.

#include <exception>
#include <memory>
#include <string_view>
#include <utility>

#include "domain/EventKey.hpp"
#include "rx/Observable.hpp"
#include "rx/Observer.hpp"
#include "rx/Subscription.hpp"

namespace vt {

namespace detail {

// Logs that an event's trigger ended because judging it failed.
void LogEventTriggerEnded(EventKey key, std::string_view reason) noexcept;

template <typename T>
struct EventKeyWhereState {
    explicit EventKeyWhereState(rx::Observer<T>&& downstream) : observer(std::move(downstream)) {}
    rx::Observer<T> observer;
    rx::Subscription upstream;
    bool ended = false;
};

}  // namespace detail

// `source` with only the items for which `test(item)` holds; a test that throws
// ends the subscription as described above.
template <typename T, typename Test>
rx::Observable<T> EventKeyWhere(rx::Observable<T> source, EventKey key, Test test) {
    return rx::Observable<T>::Create(
        [source = std::move(source), key, test = std::move(test)](rx::Observer<T> observer) {
            using State = detail::EventKeyWhereState<T>;
            auto state = std::make_shared<State>(std::move(observer));
            rx::Subscription upstream = source.Subscribe(
                rx::Observer<T>{[state, key, test](const T& item) mutable {
                                    if (state->ended) {
                                        return;
                                    }
                                    bool holds = false;
                                    try {
                                        holds = static_cast<bool>(test(item));
                                    } catch (const std::exception& error) {
                                        state->ended = true;
                                        state->upstream.Dispose();
                                        detail::LogEventTriggerEnded(key, error.what());
                                        return;
                                    } catch (...) {
                                        state->ended = true;
                                        state->upstream.Dispose();
                                        detail::LogEventTriggerEnded(key, "an unknown error");
                                        return;
                                    }
                                    if (holds) {
                                        state->observer.OnNext(item);
                                    }
                                },
                                [state] {
                                    if (!state->ended) {
                                        state->ended = true;
                                        state->observer.OnCompleted();
                                    }
                                }});
            // A stream that hands over a value at once may have ended us already.
            if (state->ended) {
                upstream.Dispose();
            } else {
                state->upstream = std::move(upstream);
            }
            return rx::Subscription::Create([state]() noexcept {
                state->ended = true;
                state->upstream.Dispose();
            });
        });
}

}  // namespace vt
