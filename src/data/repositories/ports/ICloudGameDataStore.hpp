#pragma once
// The designer tables held in the cloud backend's catalog. Asked only after the
// login has succeeded.

#include <optional>

#include "data/repositories/ports/DataStoreShapes.hpp"
#include "tasks/Task.hpp"

namespace vt {

class ICloudGameDataStore {
public:
    virtual ~ICloudGameDataStore() = default;
    // Table name to JSON text; no map when the request brings no catalog.
    virtual tasks::Task<std::optional<MasterData>> GetDataAsync() = 0;
};

}  // namespace vt
