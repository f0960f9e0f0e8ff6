#include "Subscription.hpp"

#include "CompositeDisposable.hpp"

namespace vt::rx {

Subscription& Subscription::operator=(Subscription&& other) noexcept {
    if (this != &other) {
        std::unique_ptr<detail::DisposeAction> incoming = std::move(other._action);
        Dispose();
        _action = std::move(incoming);
    }
    return *this;
}

void Subscription::Dispose() noexcept {
    // The action leaves the handle before it runs, so a dispose that re-enters
    // this handle (through the observer's captures) finds it already empty.
    if (std::unique_ptr<detail::DisposeAction> action = std::move(_action)) {
        action->Dispose();
    }
}

void Subscription::AddTo(CompositeDisposable& composite) && {
    composite.Add(std::move(*this));
}

}  // namespace vt::rx
