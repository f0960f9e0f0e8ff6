#pragma once
// The confirm button of the download prompt, which the boot screen shows
// before the first download.

#include "tasks/Task.hpp"

namespace vt {

class IDownloadCheckController {
public:
    virtual ~IDownloadCheckController() = default;
    // Completes at the next tap of the confirm button; shows nothing itself.
    virtual tasks::Task<> WaitClickAsync() = 0;
};

}  // namespace vt
