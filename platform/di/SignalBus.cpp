#include "di/SignalBus.hpp"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "di/TypeName.hpp"

namespace vt::di {

// The routes and subscribers of one signal type.
//
// While a fire runs, nothing is taken out of the lists: an unsubscribed handler is
// only marked inactive, and the lists are compacted when the outermost fire ends.
// So each fire can walk the lists by index, up to the length they had when it
// began, and a handler is never destroyed while it runs.
struct Subscription::Channel {
    struct Slot {
        std::uint64_t id;
        std::function<void(const void*)> handler;
        bool active = true;
    };

    void Remove(std::uint64_t id) {
        const auto found = std::find_if(slots.begin(), slots.end(),
                                        [&](const auto& slot) { return slot->id == id; });
        if (found == slots.end() || !(*found)->active) {
            return;
        }
        (*found)->active = false;
        if (firing == 0) {
            slots.erase(found);
        } else {
            hasInactive = true;
        }
    }

    void CompactIfIdle() {
        if (firing == 0 && hasInactive) {
            std::erase_if(slots, [](const auto& slot) { return !slot->active; });
            hasInactive = false;
        }
    }

    std::vector<std::shared_ptr<std::function<void(const void*)>>> routes;
    std::vector<std::unique_ptr<Slot>> slots;
    std::uint64_t nextId = 1;
    int firing = 0;
    bool hasInactive = false;
};

// --- Subscription ---------------------------------------------------------------

Subscription::Subscription(Subscription&& other) noexcept
    : _channel(std::move(other._channel)), _id(other._id) {
    other._channel.reset();
}

Subscription& Subscription::operator=(Subscription&& other) noexcept {
    if (this != &other) {
        Dispose();
        _channel = std::move(other._channel);
        _id = other._id;
        other._channel.reset();
    }
    return *this;
}

void Subscription::Dispose() {
    if (const std::shared_ptr<Channel> channel = _channel.lock()) {
        channel->Remove(_id);
    }
    _channel.reset();
}

bool Subscription::IsSubscribed() const {
    return !_channel.expired();
}

// --- SignalBus ------------------------------------------------------------------

void SignalBus::Declare(std::type_index signal) {
    if (!_channels.contains(signal)) {
        _channels.emplace(signal, std::make_shared<Channel>());
    }
}

SignalBus::Channel& SignalBus::ChannelOf(std::type_index signal, const char* action) const {
    const auto found = _channels.find(signal);
    if (found == _channels.end()) {
        throw std::logic_error(std::string("Cannot ") + action + " signal " +
                               DemangledName(signal) + ": it is not declared on the signal bus");
    }
    return *found->second;
}

Subscription SignalBus::AddSubscriber(std::type_index signal, Handler handler) {
    Channel& channel = ChannelOf(signal, "subscribe to");
    const std::uint64_t id = channel.nextId++;
    channel.slots.push_back(std::make_unique<Channel::Slot>(Channel::Slot{id, std::move(handler)}));
    return Subscription(_channels.at(signal), id);
}

void SignalBus::AddRoute(std::type_index signal, Handler route) {
    Channel& channel = ChannelOf(signal, "route");
    channel.routes.push_back(std::make_shared<Handler>(std::move(route)));
}

void SignalBus::FireErased(std::type_index signal, const void* value) {
    Channel& channel = ChannelOf(signal, "fire");
    struct FiringScope {
        Channel& channel;
        explicit FiringScope(Channel& c) : channel(c) { ++channel.firing; }
        ~FiringScope() {
            --channel.firing;
            channel.CompactIfIdle();
        }
        FiringScope(const FiringScope&) = delete;
        FiringScope& operator=(const FiringScope&) = delete;
    } scope(channel);

    const std::size_t routeCount = channel.routes.size();
    for (std::size_t i = 0; i < routeCount; ++i) {
        const std::shared_ptr<Handler> route = channel.routes[i];
        (*route)(value);
    }
    const std::size_t slotCount = channel.slots.size();
    for (std::size_t i = 0; i < slotCount; ++i) {
        Channel::Slot& slot = *channel.slots[i];
        if (slot.active) {
            slot.handler(value);
        }
    }
}

std::size_t SignalBus::CountSubscribers(std::type_index signal) const {
    const auto found = _channels.find(signal);
    if (found == _channels.end()) {
        return 0;
    }
    const auto& slots = found->second->slots;
    return static_cast<std::size_t>(
        std::count_if(slots.begin(), slots.end(), [](const auto& slot) { return slot->active; }));
}

}  // namespace vt::di
