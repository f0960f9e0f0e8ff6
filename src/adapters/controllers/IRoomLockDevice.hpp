#pragma once
// The scenario parameters that decide which rooms the player may enter.

#include <cstdint>
#include <string>

namespace vt {

class IRoomLockDevice {
public:
    virtual ~IRoomLockDevice() = default;
    // The boolean parameter of that name; false when the scenario holds none.
    virtual bool GetBoolFlag(const std::string& flagInEvent) = 0;
    // The integer parameter of that name; 0 when the scenario holds none.
    virtual std::int32_t GetIntParam(const std::string& paramInEvent) = 0;
};

}  // namespace vt
