#pragma once
// The login to the cloud backend with the device id, the maintenance notice and
// the first-start test. One login state machine for the whole run: callers that
// arrive during an attempt wait for it.

#include <optional>
#include <string>

#include "domain/Enumerations.hpp"
#include "rx/Observable.hpp"
#include "tasks/Task.hpp"

namespace vt {

class ICloudLoginDataStore {
public:
    virtual ~ICloudLoginDataStore() = default;
    // Nothing is ever published on it.
    virtual rx::Observable<std::string> FailedLoginObservable() = 0;
    // Logs in first; "" unless the login succeeded, else the maintenance text,
    // or no text when there is none.
    virtual tasks::Task<std::optional<std::string>> CheckMaintenanceAsync() = 0;
    // True while no device id has been stored on the device.
    virtual tasks::Task<bool> IsFirstTimeAsync() = 0;
    // Logs in unless already logged in; answers `Succeed` or `TryAgain`, never
    // `Now`, and never fails.
    virtual tasks::Task<PlayFabLoginStatus> LoginAsync() = 0;
};

}  // namespace vt
