#pragma once
// The handle of one subscription. While the handle lives, its observer keeps
// receiving items; when the handle ends (Dispose, destruction or being assigned
// over) the observer is detached and never called again. Handles are move-only so
// that exactly one owner decides when a subscription ends, and [[nodiscard]] so
// that a subscription cannot end by accident in the statement that made it.
//
// Disposing is always safe: twice, from inside a delivery, or after the stream
// the handle came from is gone.

#include <memory>
#include <type_traits>
#include <utility>

namespace vt::rx {

class CompositeDisposable;

namespace detail {

// What a subscription does when it ends. Must not throw: it runs in destructors.
class DisposeAction {
public:
    virtual ~DisposeAction() = default;
    virtual void Dispose() noexcept = 0;
};

template <typename F>
class FunctionDisposeAction final : public DisposeAction {
public:
    explicit FunctionDisposeAction(F dispose) : _dispose(std::move(dispose)) {}
    void Dispose() noexcept override { _dispose(); }

private:
    F _dispose;
};

}  // namespace detail

class [[nodiscard]] Subscription {
public:
    // An empty handle: nothing to end.
    Subscription() noexcept = default;
    explicit Subscription(std::unique_ptr<detail::DisposeAction> action) noexcept
        : _action(std::move(action)) {}

    // A handle that calls `dispose` once when it ends. `dispose` must not throw.
    template <typename F>
    static Subscription Create(F&& dispose) {
        return Subscription(std::make_unique<detail::FunctionDisposeAction<std::decay_t<F>>>(
            std::forward<F>(dispose)));
    }

    Subscription(Subscription&& other) noexcept = default;
    // Ends the subscription this handle held, then takes over the other one.
    Subscription& operator=(Subscription&& other) noexcept;
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Dispose(); }

    void Dispose() noexcept;
    // True for an empty handle and after Dispose.
    bool IsDisposed() const noexcept { return !_action; }

    // Hands the subscription to a composite, which ends it with the others.
    void AddTo(CompositeDisposable& composite) &&;

private:
    std::unique_ptr<detail::DisposeAction> _action;
};

}  // namespace vt::rx
