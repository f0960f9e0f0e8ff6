#pragma once
// A bag of subscriptions ended together. A use case subscribes in Initialize,
// puts every handle here, and ends them all in Dispose (or its destructor).
//
// After Dispose the composite stays closed: a subscription added later (say by an
// asynchronous reaction that finished after its owner was disposed) is ended at
// once instead of outliving its owner. Clear ends the current ones and stays open.

#include <cstddef>
#include <vector>

#include "rx/Subscription.hpp"

namespace vt::rx {

class CompositeDisposable {
public:
    CompositeDisposable() = default;
    ~CompositeDisposable() { Dispose(); }
    CompositeDisposable(const CompositeDisposable&) = delete;
    CompositeDisposable& operator=(const CompositeDisposable&) = delete;

    void Add(Subscription&& subscription);
    // Ends every subscription, in the order they were added, and closes the composite.
    void Dispose() noexcept;
    // Ends every subscription, in the order they were added; the composite stays open.
    void Clear() noexcept;

    bool IsDisposed() const noexcept { return _disposed; }
    std::size_t Count() const noexcept { return _subscriptions.size(); }

private:
    std::vector<Subscription> _subscriptions;
    bool _disposed = false;
};

}  // namespace vt::rx
