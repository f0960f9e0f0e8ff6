#pragma once
// The cloud copies of the six save slots, their event snapshots and the system
// record, one user-data key each (CloudUserRecords holds the format).
//
// A read that fails or brings an error object is "unavailable" (no value, with
// a warning), never six fresh records, so nothing is merged or written from it.
// Writes are skipped while the client is not logged in; otherwise they are
// handed to the UserDataWriter, which keeps the newest value per key and paces
// the calls. A write completes once the writer holds it: a save is never held
// up by the network, and its outcome is not examined (the device copy, written
// first, stands either way).

#include "cloud/CloudClient.hpp"
#include "cloud/UserDataWriter.hpp"
#include "data/repositories/ports/ICloudUserDataStore.hpp"

namespace vt {

class PlayFabUserDataStore final : public ICloudUserDataStore {
public:
    static constexpr std::int32_t SaveSlotCount = 6;

    PlayFabUserDataStore(cloud::CloudClient& client, cloud::UserDataWriter& writer)
        : _client(client), _writer(writer) {}

    tasks::Task<std::optional<UserData>> GetAllDataAsync() override;
    tasks::Task<> SendDataAsync(std::int32_t slot, SaveData data) override;
    tasks::Task<> SendSystemDataAsync(SystemData data) override;
    tasks::Task<> SendEventDataAsync(std::int32_t slot, EventSaveData eventSaveData) override;

private:
    void Write(std::string key, std::string value);

    cloud::CloudClient& _client;
    cloud::UserDataWriter& _writer;
};

// The player's user data as key to value text; no value (after a warning) when
// the read failed. Shared by the user-data and scenario stores.
tasks::Task<std::optional<std::map<std::string, std::string>>> ReadCloudUserValuesAsync(
    cloud::CloudClient& client, std::string_view purpose);

}  // namespace vt
