#pragma once
// The delivery engine behind Subject, ReactiveProperty and ReactiveDictionary:
// the list of observers of one stream and the synchronous delivery of an item to
// them, in the order they subscribed.
//
// Delivery must stay sound whatever the observers do while it runs, because the
// game's rules react to a change by changing more state:
// - an item published from inside a delivery is delivered at once, depth-first,
//   before the outer delivery goes on;
// - an observer added during a delivery is not given the item being delivered
//   (each delivery walks only the observers present when it started);
// - an observer removed during a delivery is not called again, even later in the
//   same walk: it is only marked, and the list is compacted when the outermost
//   delivery ends, so no observer is destroyed while it may be running;
// - when the owner is destroyed during a delivery, the core keeps itself alive
//   until the outermost delivery ends, and no observer is called after that.
// An exception thrown by an observer leaves the delivery (the observers after it
// do not get that item) and reaches the publisher; the list stays consistent.
//
// Steady-state delivery does not allocate: observers live in stable nodes and
// only a change of the list during a delivery costs a compaction afterwards.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "rx/Observer.hpp"
#include "rx/Subscription.hpp"

namespace vt::rx::detail {

template <typename T>
class StreamCore {
public:
    // Ids grow with every subscription and are never reused, so a stale handle
    // cannot detach a later observer.
    using Id = std::uint64_t;

    StreamCore() = default;
    StreamCore(const StreamCore&) = delete;
    StreamCore& operator=(const StreamCore&) = delete;

    // Adds an observer at the end of the delivery order and answers its id. Answers
    // 0 when the stream has ended: a completed stream completes the observer at
    // once, a terminated one drops it.
    Id Add(Observer<T>&& observer) {
        if (_terminated) {
            return 0;
        }
        if (_completed) {
            observer.OnCompleted();
            return 0;
        }
        if (!observer.next) {
            observer.next = [](const T&) {};
        }
        const Id id = _nextId++;
        _nodes.push_back(std::make_unique<Node>(Node{id, true, std::move(observer)}));
        return id;
    }

    void Remove(Id id) noexcept {
        const auto found = FindNode(id);
        if (found == _nodes.end() || !(*found)->active) {
            return;
        }
        (*found)->active = false;
        if (_depth > 0) {
            _hasInactive = true;
            return;
        }
        // Out of the list first: destroying the observer may run arbitrary code
        // (its captures' destructors) that re-enters this stream.
        std::unique_ptr<Node> released = std::move(*found);
        _nodes.erase(found);
    }

    void Publish(const T& value) {
        if (_completed || _terminated) {
            return;
        }
        DeliveryScope scope(*this);
        const std::size_t count = _nodes.size();
        for (std::size_t i = 0; i < count; ++i) {
            Node& node = *_nodes[i];
            if (node.active) {
                node.observer.next(value);
            }
        }
    }

    // Delivers to one observer only: the current value handed to a new subscriber.
    void PublishTo(Id id, const T& value) {
        if (_completed || _terminated) {
            return;
        }
        const auto found = FindNode(id);
        if (found == _nodes.end() || !(*found)->active) {
            return;
        }
        Node& node = **found;
        DeliveryScope scope(*this);
        node.observer.next(value);
    }

    // Ends the stream: every observer is completed and detached; later items are
    // ignored and later subscribers are completed at once.
    void Complete() {
        if (_completed || _terminated) {
            return;
        }
        _completed = true;
        DeliveryScope scope(*this);
        _hasInactive = true;
        const std::size_t count = _nodes.size();
        for (std::size_t i = 0; i < count; ++i) {
            Node& node = *_nodes[i];
            if (node.active) {
                node.active = false;
                node.observer.OnCompleted();
            }
        }
    }

    // The owner of the stream is gone. Every observer is released without being
    // called; `owner` is the owner's strong reference to the shared state, kept
    // until the outermost delivery in progress (if any) has ended.
    void Terminate(std::shared_ptr<void> owner) noexcept {
        if (_terminated) {
            return;
        }
        _terminated = true;
        for (auto& node : _nodes) {
            node->active = false;
        }
        if (_depth > 0) {
            _hasInactive = true;
            _keepAlive = std::move(owner);
            return;
        }
        std::vector<std::unique_ptr<Node>> released = std::move(_nodes);
        _nodes.clear();
        released.clear();  // before `owner`, which may be the last reference to this
    }

    bool IsCompleted() const noexcept { return _completed; }
    bool IsTerminated() const noexcept { return _terminated; }

    std::size_t ObserverCount() const noexcept {
        return static_cast<std::size_t>(std::count_if(
            _nodes.begin(), _nodes.end(), [](const auto& node) { return node->active; }));
    }

private:
    struct Node {
        Id id;
        bool active;
        Observer<T> observer;
    };
    using NodeList = std::vector<std::unique_ptr<Node>>;

    class DeliveryScope {
    public:
        explicit DeliveryScope(StreamCore& core) noexcept : _core(core) { ++_core._depth; }
        ~DeliveryScope() { _core.EndDelivery(); }
        DeliveryScope(const DeliveryScope&) = delete;
        DeliveryScope& operator=(const DeliveryScope&) = delete;

    private:
        StreamCore& _core;
    };

    // Nodes stay sorted by id: they are appended with growing ids and removal
    // keeps the order.
    typename NodeList::iterator FindNode(Id id) noexcept {
        const auto found =
            std::lower_bound(_nodes.begin(), _nodes.end(), id,
                             [](const auto& node, Id key) { return node->id < key; });
        return found != _nodes.end() && (*found)->id == id ? found : _nodes.end();
    }

    void EndDelivery() noexcept {
        if (--_depth > 0 || (!_hasInactive && !_keepAlive)) {
            return;
        }
        // Declared first, released last: it may be the last reference to this core,
        // so nothing may touch a member after it goes.
        std::shared_ptr<void> keepAlive = std::move(_keepAlive);
        NodeList released;
        if (_hasInactive) {
            _hasInactive = false;
            auto kept = _nodes.begin();
            for (auto it = _nodes.begin(); it != _nodes.end(); ++it) {
                if ((*it)->active) {
                    if (kept != it) {
                        *kept = std::move(*it);
                    }
                    ++kept;
                } else {
                    released.push_back(std::move(*it));
                }
            }
            _nodes.erase(kept, _nodes.end());
        }
        released.clear();
    }

    NodeList _nodes;
    Id _nextId = 1;
    int _depth = 0;
    bool _hasInactive = false;
    bool _completed = false;
    bool _terminated = false;
    std::shared_ptr<void> _keepAlive;
};

// Ends one observer's subscription to a stream, if the stream still exists.
template <typename T>
class StreamDisposeAction final : public DisposeAction {
public:
    StreamDisposeAction(std::weak_ptr<StreamCore<T>> core, typename StreamCore<T>::Id id) noexcept
        : _core(std::move(core)), _id(id) {}

    void Dispose() noexcept override {
        if (const std::shared_ptr<StreamCore<T>> core = _core.lock()) {
            core->Remove(_id);
        }
    }

private:
    std::weak_ptr<StreamCore<T>> _core;
    typename StreamCore<T>::Id _id;
};

template <typename T>
Subscription MakeStreamSubscription(const std::shared_ptr<StreamCore<T>>& core,
                                    typename StreamCore<T>::Id id) {
    if (id == 0) {
        return {};
    }
    return Subscription(std::make_unique<StreamDisposeAction<T>>(core, id));
}

}  // namespace vt::rx::detail
