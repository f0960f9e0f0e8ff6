/*
 * Keeps cancel callbacks in a circular doubly linked list whose nodes sit inside the
 * registrations, so a node leaves the list without a search. A token's Register appends to the
 * state it shares with its source; cancelling sets the flag, then takes nodes off the front one at
 * a time. A linked source uses the same parts: its registration on a parent token cancels its own
 * state.
 */
#include "Cancellation.hpp"

#include <utility>

#include "tasks/ExceptionLog.hpp"

namespace vt::tasks {
namespace detail {

CancellationState::~CancellationState() {
    // Registrations may outlive the state (a token's last copy went away); they
    // must then find themselves unlinked rather than touch freed memory.
    while (_head.next != &_head) {
        Unlink(*_head.next);
    }
}

void CancellationState::Cancel() {
    if (_cancelled) {
        return;
    }
    // Set before any callback runs: a nested Cancel then returns at once, and a Register made from
    // a callback runs directly instead of joining the list being emptied.
    _cancelled = true;
    // The front is read afresh on each pass because a callback may unlink other nodes. With A, B
    // and C registered, if A disposes B, the next pass finds C.
    while (_head.next != &_head) {
        CancellationNode& node = *_head.next;
        Unlink(node);
        // The callback runs from a local: resuming a flow may destroy the
        // registration (and with it the node) before the callback returns.
        std::function<void()> callback = std::exchange(node.callback, nullptr);
        RunLogged(callback, "A cancellation callback");
    }
}

void CancellationState::Append(CancellationNode& node) noexcept {
    node.prev = _head.prev;
    node.next = &_head;
    _head.prev->next = &node;
    _head.prev = &node;
}

void CancellationState::Unlink(CancellationNode& node) noexcept {
    // A null next means the node is in no list, so disposing a registration twice, or after Cancel
    // has taken its node, does nothing.
    if (node.next == nullptr) {
        return;
    }
    node.prev->next = node.next;
    node.next->prev = node.prev;
    node.prev = nullptr;
    node.next = nullptr;
}

}  // namespace detail

CancellationRegistration::CancellationRegistration(CancellationRegistration&& other) noexcept {
    TakeOver(other);
}

CancellationRegistration& CancellationRegistration::operator=(
    CancellationRegistration&& other) noexcept {
    if (this != &other) {
        // TakeOver overwrites the links without unlinking, so the registration held until now must
        // leave its list first.
        Dispose();
        TakeOver(other);
    }
    return *this;
}

// Neighbours point at the node's address, so a move has to redirect them to the new node. It keeps
// the old position, and with it the order in which callbacks run.
void CancellationRegistration::TakeOver(CancellationRegistration& other) noexcept {
    _node.callback = std::move(other._node.callback);
    other._node.callback = nullptr;
    if (other._node.next == nullptr) {
        return;
    }
    // Take the other node's place in the list.
    _node.prev = other._node.prev;
    _node.next = other._node.next;
    _node.prev->next = &_node;
    _node.next->prev = &_node;
    other._node.prev = nullptr;
    other._node.next = nullptr;
}

void CancellationRegistration::Dispose() noexcept {
    detail::CancellationState::Unlink(_node);
    _node.callback = nullptr;
}

void CancellationToken::ThrowIfCancellationRequested() const {
    if (IsCancellationRequested()) {
        throw OperationCanceledException();
    }
}

CancellationRegistration CancellationToken::Register(std::function<void()> callback) const {
    CancellationRegistration registration;
    if (!_state || !callback) {
        return registration;
    }
    if (_state->IsCancelled()) {
        // An exception from the callback reaches the caller of Register here, whereas one thrown
        // during Cancel is logged.
        callback();
        return registration;
    }
    registration._node.callback = std::move(callback);
    _state->Append(registration._node);
    return registration;
}

CancellationTokenSource::CancellationTokenSource()
    : _state(std::make_shared<detail::CancellationState>()) {}

CancellationTokenSource CancellationTokenSource::CreateLinkedTokenSource(
    std::initializer_list<CancellationToken> parents) {
    return CreateLinkedTokenSource(std::vector<CancellationToken>(parents));
}

CancellationTokenSource CancellationTokenSource::CreateLinkedTokenSource(
    std::vector<CancellationToken> parents) {
    CancellationTokenSource source;
    // A parent that can never cancel needs no link.
    std::erase_if(parents, [](const CancellationToken& parent) { return !parent.CanBeCanceled(); });
    source._parents = std::move(parents);
    source.LinkToParents();
    return source;
}

void CancellationTokenSource::LinkToParents() {
    _links.clear();
    _links.reserve(_parents.size());
    // The links reach the state weakly and never this source, which may move.
    const std::weak_ptr<detail::CancellationState> linked = _state;
    for (const CancellationToken& parent : _parents) {
        // Registering on a cancelled parent cancels this state at once, so the remaining parents
        // need no link.
        if (_state->IsCancelled()) {
            return;
        }
        _links.push_back(parent.Register([linked] {
            if (const auto state = linked.lock()) {
                state->Cancel();
            }
        }));
    }
}

void CancellationTokenSource::Cancel() {
    if (auto state = _state) {  // a callback may destroy or reassign this source
        state->Cancel();
    }
}

CancellationToken CancellationTokenSource::CancelAndReplace() {
    auto old = std::exchange(_state, std::make_shared<detail::CancellationState>());
    CancellationToken fresh(_state);
    // If a parent is already cancelled, linking cancels the new state too, and the token returned
    // is cancelled from the start.
    if (!_parents.empty()) {
        LinkToParents();
    }
    if (old) {
        // Runs last and touches no member afterwards, since a callback may destroy this source;
        // the token to return was copied beforehand.
        old->Cancel();
    }
    return fresh;
}

CancelOnDispose::CancelOnDispose() : _state(std::make_shared<detail::CancellationState>()) {}

CancelOnDispose::CancelOnDispose(const CancellationTokenSource& source) noexcept
    : _state(source._state) {}

CancelOnDispose& CancelOnDispose::operator=(CancelOnDispose&& other) noexcept {
    if (this != &other) {
        // Assigning over a handle cancels the state it held.
        Dispose();
        _state = std::move(other._state);
    }
    return *this;
}

void CancelOnDispose::Dispose() {
    // The local copy keeps the state alive if a callback destroys this handle. A moved-from handle
    // holds null and cancels nothing.
    if (auto state = _state) {
        state->Cancel();
    }
}

}  // namespace vt::tasks
