#include "di/SignalBus.hpp"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "di/TypeName.hpp"

namespace vt::di {
namespace detail {

// The routes and subscribers of one signal type.
//
// While a fire runs, nothing is taken out of the lists: an ended handle only
// marks its slot inactive, and the lists are compacted when the outermost fire
// ends. So each fire can walk the lists by index, up to the length they had when
// it began, and a handler is never destroyed while it runs. A fire holds the
// channel strongly, so the bus may go from inside a handler; `closed` then stops
// the fire.
struct SignalChannel {
    struct Slot {
        std::uint64_t id;
        std::function<void(const void*)> handler;
        bool active = true;
    };
    using SlotList = std::vector<std::unique_ptr<Slot>>;

    void Remove(std::uint64_t id) noexcept {
        for (SlotList* list : {&routes, &slots}) {
            const auto found = std::find_if(list->begin(), list->end(),
                                            [&](const auto& slot) { return slot->id == id; });
            if (found == list->end()) {
                continue;
            }
            if (!(*found)->active) {
                return;
            }
            (*found)->active = false;
            if (firing == 0) {
                // Out of the list first: the handler's captures may re-enter the bus.
                std::unique_ptr<Slot> released = std::move(*found);
                list->erase(found);
            } else {
                hasInactive = true;
            }
            return;
        }
    }

    void Close() noexcept {
        closed = true;
        for (SlotList* list : {&routes, &slots}) {
            for (auto& slot : *list) {
                slot->active = false;
            }
        }
        hasInactive = true;
        CompactIfIdle();
    }

    void CompactIfIdle() noexcept {
        if (firing != 0 || !hasInactive) {
            return;
        }
        hasInactive = false;
        SlotList released;
        for (SlotList* list : {&routes, &slots}) {
            for (auto& slot : *list) {
                if (!slot->active) {
                    released.push_back(std::move(slot));
                }
            }
            std::erase(*list, nullptr);
        }
        released.clear();
    }

    // Calls the active slots present when the walk began, until the bus goes.
    void Walk(SlotList& list, const void* value) {
        const std::size_t count = list.size();
        for (std::size_t i = 0; i < count && !closed; ++i) {
            Slot& slot = *list[i];
            if (slot.active) {
                slot.handler(value);
            }
        }
    }

    rx::Subscription Add(SlotList& list, const std::shared_ptr<SignalChannel>& self,
                         std::function<void(const void*)> handler) {
        const std::uint64_t id = nextId++;
        list.push_back(std::make_unique<Slot>(Slot{id, std::move(handler)}));
        return rx::Subscription::Create(
            [channel = std::weak_ptr<SignalChannel>(self), id]() noexcept {
                if (const std::shared_ptr<SignalChannel> held = channel.lock()) {
                    held->Remove(id);
                }
            });
    }

    SlotList routes;
    SlotList slots;
    std::uint64_t nextId = 1;
    int firing = 0;
    bool hasInactive = false;
    bool closed = false;
};

}  // namespace detail

SignalBus::~SignalBus() {
    for (auto& [signal, channel] : _channels) {
        channel->Close();
    }
}

void SignalBus::Declare(std::type_index signal) {
    if (!_channels.contains(signal)) {
        _channels.emplace(signal, std::make_shared<Channel>());
    }
}

const std::shared_ptr<SignalBus::Channel>& SignalBus::ChannelOf(std::type_index signal,
                                                                const char* action) const {
    const auto found = _channels.find(signal);
    if (found == _channels.end()) {
        throw std::logic_error(std::string("Cannot ") + action + " signal " +
                               DemangledName(signal) + ": it is not declared on the signal bus");
    }
    return found->second;
}

rx::Subscription SignalBus::AddSubscriber(std::type_index signal, Handler handler) {
    const std::shared_ptr<Channel>& channel = ChannelOf(signal, "subscribe to");
    return channel->Add(channel->slots, channel, std::move(handler));
}

rx::Subscription SignalBus::AddRoute(std::type_index signal, Handler route) {
    const std::shared_ptr<Channel>& channel = ChannelOf(signal, "route");
    return channel->Add(channel->routes, channel, std::move(route));
}

void SignalBus::FireErased(std::type_index signal, const void* value) {
    // A strong reference for the whole fire: a handler may destroy the bus.
    const std::shared_ptr<Channel> channel = ChannelOf(signal, "fire");
    struct FiringScope {
        Channel& channel;
        explicit FiringScope(Channel& c) : channel(c) { ++channel.firing; }
        ~FiringScope() {
            --channel.firing;
            channel.CompactIfIdle();
        }
        FiringScope(const FiringScope&) = delete;
        FiringScope& operator=(const FiringScope&) = delete;
    } scope(*channel);

    channel->Walk(channel->routes, value);
    channel->Walk(channel->slots, value);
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
