#pragma once
// The cloud copies of the save slots, their event snapshots and the system
// record.

#include <cstdint>

#include "data/repositories/ports/DataStoreShapes.hpp"
#include "domain/EventSaveData.hpp"
#include "domain/SaveData.hpp"
#include "domain/SystemData.hpp"
#include "tasks/Task.hpp"

namespace vt {

class ICloudUserDataStore {
public:
    virtual ~ICloudUserDataStore() = default;
    // Requires a logged-in client; slots 0 to 5 and the system record, freshly
    // made records wherever the cloud holds none.
    virtual tasks::Task<UserData> GetAllDataAsync() = 0;
    // Each stores one record when logged in, else does nothing; the outcome is
    // not reported.
    virtual tasks::Task<> SendDataAsync(std::int32_t slot, SaveData data) = 0;
    virtual tasks::Task<> SendSystemDataAsync(SystemData data) = 0;
    virtual tasks::Task<> SendEventDataAsync(std::int32_t slot, EventSaveData eventSaveData) = 0;
};

}  // namespace vt
