#pragma once
// The save slots, their event snapshots and the system record on the device.

#include <cstdint>

#include "data/repositories/ports/DataStoreShapes.hpp"
#include "domain/SystemData.hpp"
#include "tasks/Task.hpp"

namespace vt {

class ILocalUserDataStore {
public:
    virtual ~ILocalUserDataStore() = default;
    // Slots 0 to 5 and the system record; freshly made records for missing or
    // unreadable files.
    virtual tasks::Task<UserData> GetAllDataAsync() = 0;
    // Writes the slot's `SaveData` file, then its `EventSaveData` file.
    virtual tasks::Task<> SendDataAsync(std::int32_t slot, SlotRecords data) = 0;
    virtual tasks::Task<> SendSystemDataAsync(SystemData data) = 0;
};

}  // namespace vt
