#pragma once
// The device facts the cloud login sends: the device id, the model text and
// the operating-system text.
//
// On the desktop the id is 32 hex digits of SHA-256 over /etc/machine-id and
// the program's name, so it is stable for one machine and program but reveals
// neither; a random id when that file is missing. VT_DEVICE_ID overrides it
// (tests, load clients). The id is a Secret.

#include <filesystem>
#include <string>
#include <string_view>

#include "cloud/CloudTypes.hpp"
#include "settings/ServiceSettings.hpp"

namespace vt::cloud {

class DeviceIdentity {
public:
    DeviceIdentity() = delete;

    static DeviceLogin Desktop(const settings::Environment& environment,
                               std::string_view programName,
                               const std::filesystem::path& machineIdFile = "/etc/machine-id");

    // 32 lower-case hex digits of SHA-256 over the text.
    static std::string HashedId(std::string_view text);
    static std::string RandomId();
};

}  // namespace vt::cloud
