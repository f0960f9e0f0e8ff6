/*
 * Turns one cloud read into either a key-to-text map or no value, and turns each kind of record
 * into a key and an encoded text for the writer. Both ways the read can fail end in the same empty
 * answer, so only the log tells them apart. The send tasks meet in Write and wait for nothing
 * themselves.
 */
#include "data/datastores/PlayFabUserDataStore.hpp"

#include "data/datastores/CloudUserRecords.hpp"
#include "http/TransportError.hpp"
#include "log/Log.hpp"

namespace vt {

tasks::Task<std::optional<std::map<std::string, std::string>>> ReadCloudUserValuesAsync(
    cloud::CloudClient& client, std::string_view purpose) {
    std::optional<cloud::CloudResult<cloud::UserDataResult>> result;
    try {
        result = co_await client.GetUserDataAsync();
    } catch (const http::TransportError& error) {
        log::Warning("The cloud copies of the {} are unavailable: {}", purpose, error.what());
        co_return std::nullopt;
    }
    // The optional is filled by now, because a transport failure has already returned from the
    // catch block.
    if (const cloud::CloudError* error = cloud::ErrorOf(*result)) {
        log::Warning("The cloud copies of the {} are unavailable: {} ({})", purpose, error->error,
                     error->errorMessage);
        co_return std::nullopt;
    }
    std::map<std::string, std::string> values;
    for (auto& [key, record] : std::get<cloud::UserDataResult>(*result).data) {
        values.emplace(key, std::move(record.value));
    }
    co_return values;
}

tasks::Task<std::optional<UserData>> PlayFabUserDataStore::GetAllDataAsync() {
    std::optional<std::map<std::string, std::string>> values =
        co_await ReadCloudUserValuesAsync(_client, "save slots");
    if (!values) {
        co_return std::nullopt;
    }
    // An empty map still reaches the decoder: a player with no stored keys is a successful read,
    // not an unavailable one.
    co_return CloudUserRecords::DecodeUserData(*values);
}

void PlayFabUserDataStore::Write(std::string key, std::string value) {
    // A value dropped here is not kept for a later login; the caller has to send it again.
    if (!_client.IsClientLoggedIn()) {
        return;
    }
    _writer.WriteAsync(std::move(key), std::move(value)).Forget();
}

tasks::Task<> PlayFabUserDataStore::SendDataAsync(std::int32_t slot, SaveData data) {
    Write(CloudUserRecords::SlotKey(slot), CloudUserRecords::Encode(data));
    co_return;
}

tasks::Task<> PlayFabUserDataStore::SendSystemDataAsync(SystemData data) {
    Write(std::string(CloudUserRecords::SystemKey), CloudUserRecords::Encode(data));
    co_return;
}

tasks::Task<> PlayFabUserDataStore::SendEventDataAsync(std::int32_t slot,
                                                       EventSaveData eventSaveData) {
    Write(CloudUserRecords::EventSlotKey(slot), CloudUserRecords::Encode(eventSaveData));
    co_return;
}

}  // namespace vt
