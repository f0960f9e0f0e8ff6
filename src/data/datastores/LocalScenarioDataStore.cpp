/*
 * Passes raw parameter bytes between the caller's path and the file bank.
 */
#include "data/datastores/LocalScenarioDataStore.hpp"

#include <filesystem>

#include "data/io/DataBank.hpp"

namespace vt {

tasks::Task<> LocalScenarioDataStore::SaveAsync(std::string filePath, ScenarioParamBytes bytes) {
    // The folder to create comes from the path itself: D/ScenarioParams/x gives D/ScenarioParams.
    const std::filesystem::path path(filePath);
    co_await DataBank::WriteAsync(path.parent_path(), path, std::move(bytes));
}

tasks::Task<ScenarioParamBytes> LocalScenarioDataStore::LoadAsync(std::string filePath) {
    co_return co_await DataBank::ReadBytesAsync(std::filesystem::path(filePath));
}

}  // namespace vt
