#pragma once
// Cooperative cancellation of flows on the frame loop. A CancellationTokenSource
// hands out CancellationTokens; every wait takes a token and, when the token is
// cancelled, stops waiting (its timer or poller is unregistered) and resumes its
// flow synchronously, inside the call to Cancel, with OperationCanceledException.
// So by the time Cancel returns, every flow that waited on the token has run to
// its next wait or its end.
//
// Callbacks run in registration order. A registration is an RAII handle: while it
// lives the callback may run, once it is destroyed it never will. A token made
// without a source never cancels. Main thread only.

#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

#include "tasks/TaskExceptions.hpp"

namespace vt::tasks {

class CancellationToken;
class CancellationTokenSource;
class CancelOnDispose;

namespace detail {

// A link in a state's list of callbacks; unlinked when prev and next are null.
struct CancellationNode {
    CancellationNode* prev = nullptr;
    CancellationNode* next = nullptr;
    std::function<void()> callback;
};

class CancellationState {
public:
    CancellationState() noexcept { _head.prev = _head.next = &_head; }
    ~CancellationState();
    CancellationState(const CancellationState&) = delete;
    CancellationState& operator=(const CancellationState&) = delete;

    bool IsCancelled() const noexcept { return _cancelled; }
    // Runs every callback once; later calls do nothing. Callbacks registered or
    // removed while it runs are handled: each node leaves the list before it runs.
    void Cancel();
    void Append(CancellationNode& node) noexcept;
    static void Unlink(CancellationNode& node) noexcept;

private:
    bool _cancelled = false;
    CancellationNode _head;
};

}  // namespace detail

// Keeps a callback registered on a token. Move-only; destroying or disposing it
// unregisters the callback (a callback that is already running finishes).
class [[nodiscard]] CancellationRegistration {
public:
    CancellationRegistration() noexcept = default;
    CancellationRegistration(CancellationRegistration&& other) noexcept;
    CancellationRegistration& operator=(CancellationRegistration&& other) noexcept;
    ~CancellationRegistration() { Dispose(); }

    void Dispose() noexcept;
    bool IsRegistered() const noexcept { return _node.next != nullptr; }

private:
    friend class CancellationToken;
    void TakeOver(CancellationRegistration& other) noexcept;

    detail::CancellationNode _node;
};

class CancellationToken {
public:
    // A token that never cancels.
    CancellationToken() noexcept = default;
    static CancellationToken None() noexcept { return {}; }

    bool CanBeCanceled() const noexcept { return _state != nullptr; }
    bool IsCancellationRequested() const noexcept { return _state && _state->IsCancelled(); }
    // Throws OperationCanceledException once cancellation was requested.
    void ThrowIfCancellationRequested() const;

    // Calls `callback` once when the token is cancelled; at once (and returns an
    // empty registration) when it already is; never for a token without a source.
    CancellationRegistration Register(std::function<void()> callback) const;

private:
    friend class CancellationTokenSource;
    friend class CancelOnDispose;
    explicit CancellationToken(std::shared_ptr<detail::CancellationState> state) noexcept
        : _state(std::move(state)) {}

    std::shared_ptr<detail::CancellationState> _state;
};

// Owns the cancellation of the tokens it hands out. Destroying a source does not
// cancel (use CancelOnDispose for that); its tokens then never cancel.
//
// A linked source is cancelled by its own Cancel and also as soon as any of its
// parent tokens is: a flow of one character's walk ends when the walk is
// restarted and when its scene goes. A parent that is already cancelled cancels
// the linked source at once. The links end with the source, so a short-lived
// linked source leaves nothing registered on a long-lived parent.
class CancellationTokenSource {
public:
    CancellationTokenSource();
    static CancellationTokenSource CreateLinkedTokenSource(
        std::initializer_list<CancellationToken> parents);
    static CancellationTokenSource CreateLinkedTokenSource(std::vector<CancellationToken> parents);
    CancellationTokenSource(CancellationTokenSource&&) noexcept = default;
    CancellationTokenSource& operator=(CancellationTokenSource&&) noexcept = default;
    CancellationTokenSource(const CancellationTokenSource&) = delete;
    CancellationTokenSource& operator=(const CancellationTokenSource&) = delete;

    CancellationToken Token() const noexcept { return CancellationToken(_state); }
    bool IsCancellationRequested() const noexcept { return _state && _state->IsCancelled(); }
    void Cancel();
    // Cancels the current token and replaces it by a fresh one, which it returns:
    // the usual "restart" of a repeating flow. The fresh token is in place before
    // the old one is cancelled, so a flow resumed by the cancel that asks for
    // Token() again already gets the fresh one. A linked source links the fresh
    // token to the same parents.
    CancellationToken CancelAndReplace();

private:
    friend class CancelOnDispose;
    void LinkToParents();

    std::shared_ptr<detail::CancellationState> _state;
    std::vector<CancellationToken> _parents;
    std::vector<CancellationRegistration> _links;
};

// A handle whose disposal (or destruction) cancels: an owner keeps one and hands
// its token to the flows that must end with it. Made either with a source of its
// own or for the current token of an existing source. Move-only.
class [[nodiscard]] CancelOnDispose {
public:
    CancelOnDispose();
    explicit CancelOnDispose(const CancellationTokenSource& source) noexcept;
    CancelOnDispose(CancelOnDispose&&) noexcept = default;
    CancelOnDispose& operator=(CancelOnDispose&& other) noexcept;
    CancelOnDispose(const CancelOnDispose&) = delete;
    CancelOnDispose& operator=(const CancelOnDispose&) = delete;
    ~CancelOnDispose() { Dispose(); }

    // Still the (now cancelled) token after Dispose.
    CancellationToken Token() const noexcept { return CancellationToken(_state); }
    // Cancels now; later calls do nothing.
    void Dispose();

private:
    std::shared_ptr<detail::CancellationState> _state;
};

}  // namespace vt::tasks
