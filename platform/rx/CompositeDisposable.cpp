#include "CompositeDisposable.hpp"

#include <utility>

namespace vt::rx {

void CompositeDisposable::Add(Subscription&& subscription) {
    if (_disposed) {
        subscription.Dispose();
        return;
    }
    _subscriptions.push_back(std::move(subscription));
}

void CompositeDisposable::Dispose() noexcept {
    _disposed = true;
    Clear();
}

void CompositeDisposable::Clear() noexcept {
    // Ending a subscription may release captures that add to or clear this
    // composite again, so the list is taken out before anything ends.
    std::vector<Subscription> ending;
    ending.swap(_subscriptions);
    for (Subscription& subscription : ending) {
        subscription.Dispose();
    }
}

}  // namespace vt::rx
