#pragma once
// The designer tables cached on the device, for a start without the cloud.

#include <optional>

#include "data/repositories/ports/DataStoreShapes.hpp"
#include "tasks/Task.hpp"

namespace vt {

class ILocalGameDataStore {
public:
    virtual ~ILocalGameDataStore() = default;
    // Fails when no cache file exists; no map when the file holds none or cannot
    // be read.
    virtual tasks::Task<std::optional<MasterData>> GetDataAsync() = 0;
    // Replaces the cache.
    virtual tasks::Task<> SendDataAsync(MasterData data) = 0;
};

}  // namespace vt
