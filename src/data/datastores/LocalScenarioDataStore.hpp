#pragma once
// The scenario engine's parameter bytes on the device, at whatever path the
// caller chooses (the scenario-parameter repository keeps one file per slot in
// D/ScenarioParams). The bytes are stored exactly as the engine produced them,
// with no header, through the file bank's byte operations, so a crash never
// leaves a short parameter file.

#include <string>

#include "data/repositories/ports/ILocalScenarioDataStore.hpp"

namespace vt {

class LocalScenarioDataStore final : public ILocalScenarioDataStore {
public:
    // Creates the file's folder when missing.
    tasks::Task<> SaveAsync(std::string filePath, ScenarioParamBytes bytes) override;
    // Fails with the file-not-found error when there is no file.
    tasks::Task<ScenarioParamBytes> LoadAsync(std::string filePath) override;
};

}  // namespace vt
