#pragma once
// The signal bus carries the game's signals: small message types (the pause and
// resume signals) that any rule may fire and any object may hear, without the
// sender knowing who listens.
//
// A signal type is declared once; firing, subscribing to or routing an undeclared
// signal is a programming error and throws. A fire is synchronous: before Fire
// returns, the signal has reached
//   1. every route, in the order the routes were made; a route calls one operation
//      on every object a context resolves under an interface (its own bindings in
//      binding order, then its parents'), so the world has stopped before anyone
//      who merely listens hears of it;
//   2. every subscriber, in subscription order.
// Firing stays safe when a handler subscribes or unsubscribes meanwhile: a handler
// unsubscribed during a fire is not called later in that fire, and one subscribed
// during a fire is first called by the next fire. A handler may fire again (the
// inner fire runs to its end first). An exception from a handler or a routed
// operation ends the fire and reaches the caller of Fire.
//
// A route checks before each object it calls that its context still stands, so
// a context torn down during a fire (by an earlier object of the same route)
// gets no more calls. A route and a subscription are both an rx::Subscription:
// a scene keeps its routes and subscriptions in its CompositeDisposable, and
// they end with it.
//
// Destroying the bus from inside one of its own handlers is safe: the fire in
// progress calls nobody after that, and returns. Handles may outlive the bus;
// disposing them then does nothing. Main thread only.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "di/Context.hpp"
#include "rx/Subscription.hpp"

namespace vt::di {

namespace detail {
struct SignalChannel;
}  // namespace detail

class SignalBus {
public:
    SignalBus() = default;
    ~SignalBus();
    SignalBus(const SignalBus&) = delete;
    SignalBus& operator=(const SignalBus&) = delete;

    // Declaring a signal twice is the same as once.
    template <typename Signal>
    void DeclareSignal() {
        Declare(typeid(Signal));
    }
    template <typename Signal>
    bool IsDeclared() const {
        return _channels.contains(typeid(Signal));
    }

    // `handler` is called with the signal (as const Signal&) on every fire.
    template <typename Signal, typename Handler>
    [[nodiscard]] rx::Subscription Subscribe(Handler handler) {
        static_assert(std::is_invocable_v<Handler&, const Signal&>,
                      "a handler takes the signal as const Signal&");
        return AddSubscriber(typeid(Signal),
                             [handler = std::move(handler)](const void* signal) mutable {
                                 handler(*static_cast<const Signal*>(signal));
                             });
    }

    // Routes the signal to `operation` of every object `context` resolves as
    // Interface, looked up afresh at each fire, until the returned handle ends:
    //   bus.BindSignalToInterface<PauseSignal, IPausable>(context, &IPausable::Pause)
    //       .AddTo(_disposables);
    // Once the context is torn down the route reaches nobody, so the context may
    // go before the handle; the handle should still end with the scene, or the
    // dead route stays on the bus.
    template <typename Signal, typename Interface, typename Parameter>
    [[nodiscard]] rx::Subscription BindSignalToInterface(Context& context,
                                                         void (Interface::*operation)(Parameter)) {
        static_assert(std::is_convertible_v<const Signal&, Parameter>,
                      "the operation takes the signal (by value or const reference)");
        return AddRoute(typeid(Signal), [&context, lifetime = context.LifetimeToken(),
                                         operation](const void* signal) {
            if (lifetime.expired()) {
                return;
            }
            for (const std::shared_ptr<Interface>& target : context.ResolveAll<Interface>()) {
                // An earlier object may have torn the context down: its other
                // objects are being disposed and must not hear the signal.
                if (lifetime.expired()) {
                    return;
                }
                ((*target).*operation)(*static_cast<const Signal*>(signal));
            }
        });
    }

    template <typename Signal>
    void Fire(const Signal& signal) {
        FireErased(typeid(Signal), &signal);
    }
    // Fires a fresh default signal: bus.Fire<PauseSignal>().
    template <typename Signal>
    void Fire() {
        Fire(Signal{});
    }

    // How many handlers are subscribed to the signal (0 when undeclared).
    template <typename Signal>
    std::size_t SubscriberCount() const {
        return CountSubscribers(typeid(Signal));
    }

private:
    using Handler = std::function<void(const void*)>;
    using Channel = detail::SignalChannel;

    void Declare(std::type_index signal);
    const std::shared_ptr<Channel>& ChannelOf(std::type_index signal, const char* action) const;
    rx::Subscription AddSubscriber(std::type_index signal, Handler handler);
    rx::Subscription AddRoute(std::type_index signal, Handler route);
    void FireErased(std::type_index signal, const void* value);
    std::size_t CountSubscribers(std::type_index signal) const;

    // Shared with the handles, which hold it weakly, and with a fire in progress.
    std::unordered_map<std::type_index, std::shared_ptr<Channel>> _channels;
};

}  // namespace vt::di
