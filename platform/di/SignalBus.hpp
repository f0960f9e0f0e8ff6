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
// A route to a context that has been torn down reaches no object: its objects are
// gone (or being disposed). Main thread only.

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

namespace vt::di {

class SignalBus;

// Keeps one handler subscribed while it lives. Move-only; Dispose (or destruction)
// unsubscribes, once. May outlive the bus: it then unsubscribes from nothing.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    ~Subscription() { Dispose(); }
    Subscription(Subscription&& other) noexcept;
    Subscription& operator=(Subscription&& other) noexcept;
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;

    void Dispose();
    bool IsSubscribed() const;

private:
    friend class SignalBus;
    struct Channel;
    Subscription(std::weak_ptr<Channel> channel, std::uint64_t id)
        : _channel(std::move(channel)), _id(id) {}

    std::weak_ptr<Channel> _channel;
    std::uint64_t _id = 0;
};

class SignalBus {
public:
    SignalBus() = default;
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
    [[nodiscard]] Subscription Subscribe(Handler handler) {
        static_assert(std::is_invocable_v<Handler&, const Signal&>,
                      "a handler takes the signal as const Signal&");
        return AddSubscriber(typeid(Signal),
                             [handler = std::move(handler)](const void* signal) mutable {
                                 handler(*static_cast<const Signal*>(signal));
                             });
    }

    // Routes the signal to `operation` of every object `context` resolves as
    // Interface, looked up afresh at each fire:
    //   bus.BindSignalToInterface<PauseSignal, IPausable>(context, &IPausable::Pause);
    // The context must outlive the bus, or be torn down before it is destroyed.
    template <typename Signal, typename Interface, typename Parameter>
    void BindSignalToInterface(Context& context, void (Interface::*operation)(Parameter)) {
        static_assert(std::is_convertible_v<const Signal&, Parameter>,
                      "the operation takes the signal (by value or const reference)");
        AddRoute(typeid(Signal), [&context, lifetime = context.LifetimeToken(),
                                  operation](const void* signal) {
            if (lifetime.expired()) {
                return;
            }
            for (const std::shared_ptr<Interface>& target : context.ResolveAll<Interface>()) {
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
    using Channel = Subscription::Channel;

    void Declare(std::type_index signal);
    Channel& ChannelOf(std::type_index signal, const char* action) const;
    Subscription AddSubscriber(std::type_index signal, Handler handler);
    void AddRoute(std::type_index signal, Handler route);
    void FireErased(std::type_index signal, const void* value);
    std::size_t CountSubscribers(std::type_index signal) const;

    // Shared with the subscriptions, which hold it weakly.
    std::unordered_map<std::type_index, std::shared_ptr<Channel>> _channels;
};

}  // namespace vt::di
