#pragma once
// Scenario parameter bytes on the device, at a path the caller chooses.

#include <string>

#include "data/repositories/ports/DataStoreShapes.hpp"
#include "tasks/Task.hpp"

namespace vt {

class ILocalScenarioDataStore {
public:
    virtual ~ILocalScenarioDataStore() = default;
    // Writes the bytes unchanged, creating the file's folder when missing.
    virtual tasks::Task<> SaveAsync(std::string filePath, ScenarioParamBytes bytes) = 0;
    // Every byte of the file; fails with the file-not-found error when there is
    // none.
    virtual tasks::Task<ScenarioParamBytes> LoadAsync(std::string filePath) = 0;
};

}  // namespace vt
