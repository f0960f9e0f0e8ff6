/*
 * Asks the device afresh on every check and caches nothing, so a parameter changed by a script
 * counts from the next check; names the scenario lacks read as false or 0.
 */
#include "adapters/controllers/RoomLockController.hpp"

#include <utility>

#include "adapters/controllers/IRoomLockDevice.hpp"

namespace vt {

RoomLockController::RoomLockController(std::shared_ptr<IRoomLockDevice> roomLockDevice)
    : _roomLockDevice(std::move(roomLockDevice)) {}

bool RoomLockController::CheckFlag(const std::string& flagInEvent) {
    return _roomLockDevice->GetBoolFlag(flagInEvent);
}

std::int32_t RoomLockController::GetIntParam(const std::string& paramInEvent) {
    return _roomLockDevice->GetIntParam(paramInEvent);
}

}  // namespace vt
