#pragma once
// The cloud copies of the scenario parameter bytes, one per save slot.

#include <cstdint>
#include <map>

#include "data/repositories/ports/DataStoreShapes.hpp"
#include "tasks/Task.hpp"

namespace vt {

class ICloudScenarioDataStore {
public:
    virtual ~ICloudScenarioDataStore() = default;
    // Stores the slot's bytes when logged in, else does nothing; the outcome is
    // not reported.
    virtual tasks::Task<> SaveAsync(std::int32_t slot, ScenarioParamBytes bytes) = 0;
    // Waits for a logged-in client, then answers slots 0 to 5, empty bytes for a
    // slot without a cloud copy.
    virtual tasks::Task<std::map<std::int32_t, ScenarioParamBytes>> LoadAllAsync() = 0;
};

}  // namespace vt
