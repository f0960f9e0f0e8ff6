#pragma once
// The scenario parameters that lock rooms in free play.

#include <cstdint>
#include <string>

namespace vt {

class IRoomLockController {
public:
    virtual ~IRoomLockController() = default;
    // The boolean scenario parameter of that name.
    virtual bool CheckFlag(const std::string& flagInEvent) = 0;
    // The integer scenario parameter of that name.
    virtual std::int32_t GetIntParam(const std::string& paramInEvent) = 0;
};

}  // namespace vt
