#pragma once
// The start-up fetch of the player's stored data: reads every save slot and the
// system record from the device, logs in to the cloud backend, reads the cloud
// copies when the login succeeded, decides slot by slot which copy to use,
// writes the cloud copies it takes onto the device, and publishes the merged
// slot table, then the system record.
//
// The merge, slot by slot (a record is empty when it equals a freshly made one):
// - a saved device slot wins, unless it was saved inside an event and its event
//   snapshot is empty: such a slot cannot resume its event, so it is never used
//   from the device;
// - otherwise the cloud copy is used when it is usable by the same test, and
//   written onto the device; an unusable or absent cloud copy leaves the slot
//   empty and the device files untouched.
// The device system record wins when it is not empty, however old; otherwise the
// cloud's is used and written onto the device, even when it is empty too (the
// first start offline writes a fresh record).
//
// A cloud that cannot be read counts as holding nothing, exactly like a failed
// login: a failed read is unavailable, not empty, so nothing is taken or written
// from it and every usable device copy is used. A copy onto the device that
// fails is a warning: the merge is still published, then the fetch fails with
// the first such error.
//
// Scenario parameter bytes, screenshots and the scenario engine's own saves are
// not merged: the bytes fall back to the cloud at load time, the rest exist on
// the device only.
//
// Both streams are plain event streams: a subscriber must subscribe before the
// fetch publishes.

#include <cstdint>
#include <memory>
#include <optional>

#include "rx/Subject.hpp"
#include "usecases/ports/repositories/IUserDataRepository.hpp"

namespace vt {

class ICloudLoginDataStore;
class ICloudUserDataStore;
class ILocalUserDataStore;
struct UserData;

class UserDataRepository final : public IUserDataRepository {
public:
    static constexpr std::int32_t SlotCount = 6;

    UserDataRepository(std::shared_ptr<ICloudLoginDataStore> cloudLoginDataStore,
                       std::shared_ptr<ICloudUserDataStore> cloudUserDataStore,
                       std::shared_ptr<ILocalUserDataStore> localUserDataStore);

    rx::Observable<SlotTable> DataObservable() const override;
    rx::Observable<SystemData> SystemDataObservable() const override;
    tasks::Task<> FetchDataAsync() override;

    // Whether a slot's records can be played: saved, and when saved inside an
    // event, with the event's stage.
    static bool IsUsable(const SlotRecords& records);

private:
    // The cloud copies, or no value when the login failed or the cloud could not
    // be read.
    tasks::Task<std::optional<UserData>> ReadCloudAsync();

    rx::Subject<SlotTable> _dataSubject;
    rx::Subject<SystemData> _systemDataSubject;
    std::shared_ptr<ICloudLoginDataStore> _cloudLoginDataStore;
    std::shared_ptr<ICloudUserDataStore> _cloudUserDataStore;
    std::shared_ptr<ILocalUserDataStore> _localUserDataStore;
};

}  // namespace vt
