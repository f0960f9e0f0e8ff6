#pragma once
// Writes one save slot, or the system record, on the device and in the cloud.
// It holds no data and decides nothing beyond the order of the writes: each
// write is awaited before the next, and a write that fails fails the operation
// at once, leaving the later writes unmade (a failed device write of the system
// record leaves the cloud copy as it was).
//
// The cloud store skips its writes while the client is not logged in and does
// not report how a request went, so the cloud operations complete even when
// nothing reached the cloud.

#include <memory>

#include "usecases/ports/repositories/ISaveRepository.hpp"

namespace vt {

class ICloudUserDataStore;
class ILocalUserDataStore;

class SaveRepository final : public ISaveRepository {
public:
    SaveRepository(std::shared_ptr<ICloudUserDataStore> cloudUserDataStore,
                   std::shared_ptr<ILocalUserDataStore> localUserDataStore);

    // The slot's record file, then its event file.
    tasks::Task<> LocalSaveDataAsync(std::int32_t slot, SaveData saveData,
                                     EventSaveData eventSaveData) override;
    // The slot's record, then its event snapshot.
    tasks::Task<> CloudSaveDataAsync(std::int32_t slot, SaveData saveData,
                                     EventSaveData eventSaveData) override;
    // The device copy, then the cloud copy.
    tasks::Task<> SaveSystemDataAsync(SystemData data) override;

private:
    std::shared_ptr<ICloudUserDataStore> _cloudUserDataStore;
    std::shared_ptr<ILocalUserDataStore> _localUserDataStore;
};

}  // namespace vt
