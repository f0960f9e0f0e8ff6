/*
 * Looks each name up in the engine's parameter table at the moment of the call and keeps no copy.
 */
#include "adapters/devices/RoomLockDevice.hpp"

#include "scenario/ScenarioEngine.hpp"

namespace vt {

bool RoomLockDevice::GetBoolFlag(const std::string& flagInEvent) {
    return _engine.Params().Get<bool>(flagInEvent);
}

std::int32_t RoomLockDevice::GetIntParam(const std::string& paramInEvent) {
    return _engine.Params().Get<std::int32_t>(paramInEvent);
}

}  // namespace vt
