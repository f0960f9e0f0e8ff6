#pragma once
// Writing a save slot and the system record, on the device and in the cloud.

#include <cstdint>

#include "domain/EventSaveData.hpp"
#include "domain/SaveData.hpp"
#include "domain/SystemData.hpp"
#include "tasks/Task.hpp"

namespace vt {

class ISaveRepository {
public:
    virtual ~ISaveRepository() = default;
    // Writes the slot's record file, then its event file, on the device.
    virtual tasks::Task<> LocalSaveDataAsync(std::int32_t slot, SaveData saveData,
                                             EventSaveData eventSaveData) = 0;
    // Sends the record, then the snapshot, to the cloud; completes without
    // sending when not logged in.
    virtual tasks::Task<> CloudSaveDataAsync(std::int32_t slot, SaveData saveData,
                                             EventSaveData eventSaveData) = 0;
    // Writes the system record on the device, then sends it to the cloud.
    virtual tasks::Task<> SaveSystemDataAsync(SystemData data) = 0;
};

}  // namespace vt
