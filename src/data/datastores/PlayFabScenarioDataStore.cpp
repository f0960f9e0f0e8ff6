/*
 * Copies scenario parameters to and from the user's cloud data. Saving hands the encoded bytes to
 * the shared writer, while loading waits for a login, reads the user values and decodes the slots
 * from them.
 */
#include "data/datastores/PlayFabScenarioDataStore.hpp"

#include "data/datastores/CloudUserRecords.hpp"
#include "data/datastores/PlayFabUserDataStore.hpp"
#include "log/Log.hpp"
#include "tasks/Awaiters.hpp"

namespace vt {

tasks::Task<> PlayFabScenarioDataStore::SaveAsync(std::int32_t slot, ScenarioParamBytes bytes) {
    if (_client.IsClientLoggedIn()) {
        // The write is started but not awaited, so this task's completion does not mean that the
        // cloud has the bytes.
        _writer.WriteAsync(CloudUserRecords::ScenarioSlotKey(slot), CloudUserRecords::Encode(bytes))
            .Forget();
    }
    co_return;
}

tasks::Task<std::optional<std::map<std::int32_t, ScenarioParamBytes>>>
PlayFabScenarioDataStore::LoadAllAsync() {
    // A fixed deadline rather than a countdown: a call at 12 s gives up at 42 s.
    const tasks::Duration end = _scheduler.UnscaledTime() + LoginWait;
    // A load that needs the cloud waits for the login the start-up retries,
    // but not for ever: offline, the parameters stay empty.
    co_await tasks::WaitUntil(_scheduler, [this, end] {
        return _client.IsClientLoggedIn() || _scheduler.UnscaledTime() >= end;
    });
    // The wait ends on a login or on the deadline, so the login is tested again to tell which.
    if (!_client.IsClientLoggedIn()) {
        log::Warning("No cloud login within {} s; the cloud copies of the scenario parameters "
                     "are unavailable",
                     std::chrono::duration_cast<std::chrono::seconds>(LoginWait).count());
        co_return std::nullopt;
    }
    std::optional<std::map<std::string, std::string>> values =
        co_await ReadCloudUserValuesAsync(_client, "scenario parameters");
    if (!values) {
        co_return std::nullopt;
    }
    co_return CloudUserRecords::DecodeScenarioParams(*values);
}

}  // namespace vt
