#pragma once
// Records every item a stream publishes, and whether it completed, for as long
// as the recorder lives.

#include <vector>

#include "rx/Observable.hpp"
#include "rx/Subscription.hpp"

namespace vt::testing {

template <typename T>
class StreamRecorder {
public:
    explicit StreamRecorder(const rx::Observable<T>& stream)
        : _subscription(stream.Subscribe([this](const T& item) { items.push_back(item); },
                                         [this] { completed = true; })) {}

    std::vector<T> items;
    bool completed = false;

private:
    rx::Subscription _subscription;
};

}  // namespace vt::testing
