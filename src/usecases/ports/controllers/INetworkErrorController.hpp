#pragma once
// The retry button of the network-error popup, which the boot screen shows
// while the device is offline.

#include "tasks/Task.hpp"

namespace vt {

class INetworkErrorController {
public:
    virtual ~INetworkErrorController() = default;
    // Completes at the next tap of the retry button; shows nothing itself.
    virtual tasks::Task<> WaitClickAsync() = 0;
};

}  // namespace vt
