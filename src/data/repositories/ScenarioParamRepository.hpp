#pragma once
// The scenario engine's whole parameter table of each save slot, as bytes: the
// flag store the scenario scripts share with the game. One file per slot on the
// device (D/ScenarioParams/<slot>.dat, exactly the bytes the engine produced)
// and one copy per slot in the cloud.
//
// A load reads the device file; only when it is missing or empty does it ask
// the cloud, and then writes the cloud's bytes onto the device. A cloud that
// cannot be read (offline past the store's wait, a failed request) is
// unavailable, not empty: the load answers empty bytes (the slot's parameters
// start fresh) and nothing is written, so the device file stays as it was.

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string_view>

#include "data/io/DataFileLayout.hpp"
#include "di/Lifecycle.hpp"
#include "usecases/ports/repositories/IScenarioParamRepository.hpp"

namespace vt {
namespace storage {
class IDataDirectory;
}

class ICloudScenarioDataStore;
class ILocalScenarioDataStore;

class ScenarioParamRepository final : public IScenarioParamRepository, public di::IInitializable {
public:
    static constexpr std::string_view Path = DataFileLayout::ScenarioParamsFolder;
    static constexpr std::string_view Extension = DataFileLayout::Extension;
    static constexpr std::int32_t SlotCount = 6;
    // The slot number of `GetFromCloudAndSaveLocalAsync` that copies every slot.
    static constexpr std::int32_t AllSlots = -1;

    ScenarioParamRepository(std::shared_ptr<ICloudScenarioDataStore> cloudScenarioDataStore,
                            std::shared_ptr<ILocalScenarioDataStore> localScenarioDataStore,
                            const storage::IDataDirectory& dataDirectory);

    // Fixes the folder, D/ScenarioParams, and removes the temporary files that
    // writes cut short by a crash left there; creates nothing (the first write does).
    void Initialize() override;

    tasks::Task<> LocalSaveAsync(std::int32_t slot, ScenarioParamBytes scenarioParam) override;
    tasks::Task<> CloudSaveAsync(std::int32_t slot, ScenarioParamBytes scenarioParam) override;
    // The device bytes, or when the file is missing or empty the cloud's (then
    // written to the device). Device errors fail the load.
    tasks::Task<ScenarioParamBytes> LoadAsync(std::int32_t slot) override;
    // Copies every cloud slot onto the device. A slot the cloud has no bytes for
    // gets an empty file only where the device has none either: "no copy in the
    // cloud" never erases the device's bytes.
    tasks::Task<> SyncLocalAsync() override;

    // Reads the cloud copies and writes the slot's bytes (every slot's, for
    // `AllSlots`) onto the device; answers the slot's bytes (empty for
    // `AllSlots`). Nothing is written when the cloud is unavailable. A slot
    // outside 0 to 5 fails with std::out_of_range.
    tasks::Task<ScenarioParamBytes> GetFromCloudAndSaveLocalAsync(std::int32_t slot);

    // The slot's file; a logic error before `Initialize`.
    std::filesystem::path FilePath(std::int32_t slot) const;

private:
    // The cloud copies, or no value when the cloud cannot be read (also when
    // the read fails).
    tasks::Task<std::optional<std::map<std::int32_t, ScenarioParamBytes>>> ReadCloudAsync();

    std::shared_ptr<ICloudScenarioDataStore> _cloudScenarioDataStore;
    std::shared_ptr<ILocalScenarioDataStore> _localScenarioDataStore;
    const storage::IDataDirectory& _dataDirectory;
    std::optional<std::filesystem::path> _fullPath;
};

}  // namespace vt
