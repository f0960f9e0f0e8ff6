/*
 * Merges the device's and the cloud's stored player data into one result and publishes it to
 * subscribers. FetchDataAsync reads the device, asks ReadCloudAsync for the cloud copies, picks a
 * source for each slot through RecordsOf and IsUsable, then picks the system record. Write errors
 * are held back until both subjects have published, while cancellation and a failed device read
 * end the fetch before anything is published.
 */
#include "data/repositories/UserDataRepository.hpp"

#include <exception>
#include <utility>

#include "data/repositories/ports/DataStoreShapes.hpp"
#include "data/repositories/ports/ICloudLoginDataStore.hpp"
#include "data/repositories/ports/ICloudUserDataStore.hpp"
#include "data/repositories/ports/ILocalUserDataStore.hpp"
#include "log/Log.hpp"
#include "tasks/TaskExceptions.hpp"

namespace vt {
namespace {

// Answers a reference either into the table or to one shared empty pair, so the table must outlive
// the result. A missing slot then needs no case of its own, because an empty record is not usable.
const SlotRecords& RecordsOf(const SlotTable& table, std::int32_t slot) {
    static const SlotRecords empty;
    const auto found = table.find(slot);
    return found == table.end() ? empty : found->second;
}

}  // namespace

UserDataRepository::UserDataRepository(std::shared_ptr<ICloudLoginDataStore> cloudLoginDataStore,
                                       std::shared_ptr<ICloudUserDataStore> cloudUserDataStore,
                                       std::shared_ptr<ILocalUserDataStore> localUserDataStore)
    : _cloudLoginDataStore(std::move(cloudLoginDataStore)),
      _cloudUserDataStore(std::move(cloudUserDataStore)),
      _localUserDataStore(std::move(localUserDataStore)) {}

rx::Observable<SlotTable> UserDataRepository::DataObservable() const {
    return _dataSubject.AsObservable();
}

rx::Observable<SystemData> UserDataRepository::SystemDataObservable() const {
    return _systemDataSubject.AsObservable();
}

bool UserDataRepository::IsUsable(const SlotRecords& records) {
    const auto& [saveData, eventSaveData] = records;
    if (saveData.IsEmpty()) {
        return false;
    }
    // A slot saved in any other scene passes without its event snapshot being looked at; one saved
    // in Event passes only if the snapshot differs from a default one.
    return saveData.BaseScene != SceneName::Event || eventSaveData != EventSaveData();
}

tasks::Task<> UserDataRepository::FetchDataAsync() {
    // Not guarded, unlike the cloud read: an error here fails the fetch before the login is tried.
    const UserData device = co_await _localUserDataStore->GetAllDataAsync();
    const std::optional<UserData> cloud = co_await ReadCloudAsync();
    static const UserData nothing;
    const UserData& cloudData = cloud ? *cloud : nothing;

    SlotTable result;
    std::exception_ptr writeFailure;
    for (std::int32_t slot = 0; slot < SlotCount; ++slot) {
        const SlotRecords& deviceRecords = RecordsOf(device.Slots, slot);
        if (IsUsable(deviceRecords)) {
            result.emplace(slot, deviceRecords);
            continue;
        }
        const SlotRecords& cloudRecords = RecordsOf(cloudData.Slots, slot);
        if (!IsUsable(cloudRecords)) {
            // Nothing to take: the slot shows as empty and the device keeps its
            // files, whatever they hold.
            result.emplace(slot, SlotRecords());
            continue;
        }
        // Entered before the write, so the slot stays in the published table even if the device
        // copy fails.
        result.emplace(slot, cloudRecords);
        try {
            co_await _localUserDataStore->SendDataAsync(slot, cloudRecords);
        } catch (const tasks::OperationCanceledException&) {
            // Leaves the fetch at once, with neither stream published.
            throw;
        } catch (const std::exception& error) {
            log::Warning("Copying the cloud's save slot {} onto the device failed: {}", slot,
                         error.what());
            // Only the first error is kept, and the loop goes on. If slots 1 and 4 both fail, both
            // are logged and slot 1's error is rethrown at the end.
            if (!writeFailure) {
                writeFailure = std::current_exception();
            }
        }
    }

    SystemData system;
    if (!device.System.IsEmpty()) {
        system = device.System;
    } else {
        system = cloudData.System;
        try {
            co_await _localUserDataStore->SendSystemDataAsync(system);
        } catch (const tasks::OperationCanceledException&) {
            throw;
        } catch (const std::exception& error) {
            log::Warning("Writing the system record onto the device failed: {}", error.what());
            // An error from a slot copy takes precedence over this one.
            if (!writeFailure) {
                writeFailure = std::current_exception();
            }
        }
    }

    // What was merged is published even when a copy onto the device failed:
    // the records are whole in memory, and without them the title would wait
    // for ever for the system record and the slots the device does hold would
    // be hidden. The fetch still fails with the first write's error.
    _dataSubject.OnNext(result);
    // Sent after the slots, so a subscriber that reacts to the system record does so once the slot
    // table has gone out.
    _systemDataSubject.OnNext(system);
    if (writeFailure) {
        std::rethrow_exception(writeFailure);
    }
}

tasks::Task<std::optional<UserData>> UserDataRepository::ReadCloudAsync() {
    try {
        const PlayFabLoginStatus status = co_await _cloudLoginDataStore->LoginAsync();
        // The user data store requires a logged-in client, so any other status returns before it
        // is called.
        if (status != PlayFabLoginStatus::Succeed) {
            log::Info("Not logged in to the cloud; the save slots on the device are used.");
            co_return std::nullopt;
        }
        std::optional<UserData> cloud = co_await _cloudUserDataStore->GetAllDataAsync();
        if (!cloud) {
            log::Warning(
                "The cloud copies of the save slots could not be read; the save slots on the "
                "device are used and nothing is taken from the cloud.");
        }
        co_return cloud;
    } catch (const tasks::OperationCanceledException&) {
        throw;
    } catch (const std::exception& error) {
        log::Warning(
            "Reading the cloud copies of the save slots failed: {} The save slots on the device "
            "are used and nothing is taken from the cloud.",
            error.what());
        // The caller merges this as empty cloud data, so usable device slots are still published.
        co_return std::nullopt;
    }
}

}  // namespace vt
