#pragma once
// The cloud login as the start-up sees it: whether this is the first start on
// the device, and the maintenance notice.

#include <string>

#include "tasks/Task.hpp"

namespace vt {

class ICloudLoginRepository {
public:
    virtual ~ICloudLoginRepository() = default;
    // Logs in first; the maintenance notice, "" when there is none or the login
    // failed. A non-empty text stops the start.
    virtual tasks::Task<std::string> CheckMaintenanceAsync() = 0;
    // True while no device id has been stored on the device. The first login
    // attempt of a run stores one, so ask before anything logs in.
    virtual tasks::Task<bool> IsFirstTimeAsync() = 0;
};

}  // namespace vt
