#pragma once
// The scenario engine's parameter table of each save slot, as bytes, on the
// device and in the cloud.

#include <cstdint>

#include "tasks/Task.hpp"
#include "usecases/ports/PortTypes.hpp"

namespace vt {

class IScenarioParamRepository {
public:
    virtual ~IScenarioParamRepository() = default;
    // Writes the slot's parameter bytes on the device.
    virtual tasks::Task<> LocalSaveAsync(std::int32_t slot, ScenarioParamBytes scenarioParam) = 0;
    // Sends them to the cloud (nothing when not logged in).
    virtual tasks::Task<> CloudSaveAsync(std::int32_t slot, ScenarioParamBytes scenarioParam) = 0;
    // The device copy or, when it is missing or empty, the cloud copy (which is
    // then written to the device).
    virtual tasks::Task<ScenarioParamBytes> LoadAsync(std::int32_t slot) = 0;
    // Copies all six cloud slots to the device; not called by the game.
    virtual tasks::Task<> SyncLocalAsync() = 0;
};

}  // namespace vt
