/*
 * Passes save records on to the device store and the cloud store, awaiting one write at a time.
 * The records arrive by value, so they live in the coroutine's own frame across the awaits and can
 * be moved into the last call that needs them.
 */
#include "data/repositories/SaveRepository.hpp"

#include <utility>

#include "data/repositories/ports/ICloudUserDataStore.hpp"
#include "data/repositories/ports/ILocalUserDataStore.hpp"

namespace vt {

SaveRepository::SaveRepository(std::shared_ptr<ICloudUserDataStore> cloudUserDataStore,
                               std::shared_ptr<ILocalUserDataStore> localUserDataStore)
    : _cloudUserDataStore(std::move(cloudUserDataStore)),
      _localUserDataStore(std::move(localUserDataStore)) {}

tasks::Task<> SaveRepository::LocalSaveDataAsync(std::int32_t slot, SaveData saveData,
                                                 EventSaveData eventSaveData) {
    // The device store takes both records as one pair, the cloud store in two calls.
    co_await _localUserDataStore->SendDataAsync(
        slot, SlotRecords(std::move(saveData), std::move(eventSaveData)));
}

tasks::Task<> SaveRepository::CloudSaveDataAsync(std::int32_t slot, SaveData saveData,
                                                 EventSaveData eventSaveData) {
    co_await _cloudUserDataStore->SendDataAsync(slot, std::move(saveData));
    co_await _cloudUserDataStore->SendEventDataAsync(slot, std::move(eventSaveData));
}

tasks::Task<> SaveRepository::SaveSystemDataAsync(SystemData data) {
    // The device copy first: it is the one the next start trusts.
    co_await _localUserDataStore->SendSystemDataAsync(data);
    // Moved only here, because the device write before it still needs the record intact.
    co_await _cloudUserDataStore->SendSystemDataAsync(std::move(data));
}

}  // namespace vt
