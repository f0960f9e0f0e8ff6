/*
 * Keeps the scenario parameter bytes of each slot in step between device files and cloud copies.
 * Initialize must run before anything that touches a device file, since FilePath throws without
 * the folder; CloudSaveAsync needs no path. LoadAsync and SyncLocalAsync both end in
 * GetFromCloudAndSaveLocalAsync, which reads through ReadCloudAsync, where a failed read becomes
 * "no value" so that it cannot be mistaken for empty copies.
 */
#include "data/repositories/ScenarioParamRepository.hpp"

#include <fmt/format.h>

#include <exception>
#include <stdexcept>
#include <utility>

#include "data/repositories/ports/ICloudScenarioDataStore.hpp"
#include "data/repositories/ports/ILocalScenarioDataStore.hpp"
#include "log/Log.hpp"
#include "storage/Files.hpp"
#include "storage/IDataDirectory.hpp"
#include "tasks/TaskExceptions.hpp"

namespace vt {
namespace {

// Whether the device holds bytes in the file. The throwing forms: a device that
// cannot answer fails the operation rather than passing for one without bytes.
bool HasDeviceBytes(const std::filesystem::path& file) {
    // The existence test comes first because file_size throws for a missing file.
    return std::filesystem::exists(file) && std::filesystem::file_size(file) > 0;
}

}  // namespace

ScenarioParamRepository::ScenarioParamRepository(
    std::shared_ptr<ICloudScenarioDataStore> cloudScenarioDataStore,
    std::shared_ptr<ILocalScenarioDataStore> localScenarioDataStore,
    const storage::IDataDirectory& dataDirectory)
    : _cloudScenarioDataStore(std::move(cloudScenarioDataStore)),
      _localScenarioDataStore(std::move(localScenarioDataStore)),
      _dataDirectory(dataDirectory) {}

void ScenarioParamRepository::Initialize() {
    _fullPath = DataFileLayout::ScenarioParamsDirectory(_dataDirectory.Path());
    // Nothing writes here before start-up is over, so any temporary file in the
    // folder is what a write cut short by a crash left behind.
    if (const int removed = storage::RemoveStaleTemporaryFiles(*_fullPath); removed > 0) {
        log::Info("Removed {} temporary files left by an interrupted write in {}", removed,
                  _fullPath->string());
    }
}

std::filesystem::path ScenarioParamRepository::FilePath(std::int32_t slot) const {
    // The unset optional doubles as the "not initialized" mark.
    if (!_fullPath) {
        throw std::logic_error("ScenarioParamRepository used before Initialize");
    }
    return DataFileLayout::SlotFile(*_fullPath, slot);
}

tasks::Task<> ScenarioParamRepository::LocalSaveAsync(std::int32_t slot,
                                                      ScenarioParamBytes scenarioParam) {
    co_await _localScenarioDataStore->SaveAsync(FilePath(slot).string(), std::move(scenarioParam));
}

tasks::Task<> ScenarioParamRepository::CloudSaveAsync(std::int32_t slot,
                                                      ScenarioParamBytes scenarioParam) {
    co_await _cloudScenarioDataStore->SaveAsync(slot, std::move(scenarioParam));
}

tasks::Task<ScenarioParamBytes> ScenarioParamRepository::LoadAsync(std::int32_t slot) {
    const std::filesystem::path file = FilePath(slot);
    // The throwing form: a device that cannot answer fails the load rather than
    // passing for one without a file.
    const bool exists = std::filesystem::exists(file);
    // An absent file goes straight to the cloud, without a call to the local store.
    if (exists) {
        ScenarioParamBytes bytes = co_await _localScenarioDataStore->LoadAsync(file.string());
        if (!bytes.empty()) {
            co_return bytes;
        }
    }
    co_return co_await GetFromCloudAndSaveLocalAsync(slot);
}

tasks::Task<> ScenarioParamRepository::SyncLocalAsync() {
    // The answer is dropped: for AllSlots it is always empty bytes.
    co_await GetFromCloudAndSaveLocalAsync(AllSlots);
}

tasks::Task<std::optional<std::map<std::int32_t, ScenarioParamBytes>>>
ScenarioParamRepository::ReadCloudAsync() {
    try {
        std::optional<std::map<std::int32_t, ScenarioParamBytes>> cloud =
            co_await _cloudScenarioDataStore->LoadAllAsync();
        if (!cloud) {
            log::Warning(
                "The cloud copies of the scenario parameters could not be read; nothing is "
                "copied to the device.");
        }
        co_return cloud;
    } catch (const tasks::OperationCanceledException&) {
        // Cancellation has to reach the caller. Turned into "no value" it would pass for an
        // unreachable cloud, and a cancelled load would finish with empty bytes.
        throw;
    } catch (const std::exception& error) {
        log::Warning(
            "Reading the cloud copies of the scenario parameters failed: {} Nothing is copied to "
            "the device.",
            error.what());
        co_return std::nullopt;
    }
}

tasks::Task<ScenarioParamBytes> ScenarioParamRepository::GetFromCloudAndSaveLocalAsync(
    std::int32_t slot) {
    std::optional<std::map<std::int32_t, ScenarioParamBytes>> cloud = co_await ReadCloudAsync();
    if (!cloud) {
        co_return ScenarioParamBytes();
    }

    if (slot == AllSlots) {
        for (auto& [cloudSlot, bytes] : *cloud) {
            // Slots 0 to 5 pass; a cloud entry for -1 or 6 is skipped and gets no file.
            if (cloudSlot < 0 || cloudSlot >= SlotCount) {
                continue;
            }
            const std::filesystem::path file = FilePath(cloudSlot);
            // The device is asked only when the cloud's bytes are empty. With 0 bytes in the cloud
            // and 120 on the device the slot is skipped; with 0 on both sides an empty file is
            // written.
            if (bytes.empty() && HasDeviceBytes(file)) {
                continue;
            }
            // The map runs in ascending slot order and a failed write ends the loop: if slot 2
            // fails, 0 and 1 have been handled and 3 to 5 are left as they were.
            co_await _localScenarioDataStore->SaveAsync(file.string(), std::move(bytes));
        }
        co_return ScenarioParamBytes();
    }

    const auto found = cloud->find(slot);
    // The store answers slots 0 to 5, with empty bytes where it has no copy, so a missing key
    // means a slot number outside that range. The throw comes before any write.
    if (found == cloud->end()) {
        throw std::out_of_range(
            fmt::format("The cloud answered no scenario parameters for slot {}.", slot));
    }
    // Passed without a move, since the bytes are still to be returned. A failed write fails the
    // whole call, even though the bytes were read.
    co_await _localScenarioDataStore->SaveAsync(FilePath(slot).string(), found->second);
    // The explicit move is needed: a map element is not a local variable, so it would otherwise be
    // copied.
    co_return std::move(found->second);
}

}  // namespace vt
