#pragma once
// The scenario flags the room-entry rule reads in free play: the story locks
// the corridor or the store room through parameters its scripts set. Built in
// the `Scenario` scene, over the scenario engine's parameters.

#include <memory>

#include "usecases/ports/controllers/IRoomLockController.hpp"

namespace vt {

class IRoomLockDevice;

class RoomLockController final : public IRoomLockController {
public:
    explicit RoomLockController(std::shared_ptr<IRoomLockDevice> roomLockDevice);

    bool CheckFlag(const std::string& flagInEvent) override;
    std::int32_t GetIntParam(const std::string& paramInEvent) override;

private:
    std::shared_ptr<IRoomLockDevice> _roomLockDevice;
};

}  // namespace vt
