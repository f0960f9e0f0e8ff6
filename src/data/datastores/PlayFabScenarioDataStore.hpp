#pragma once
// The cloud copies of the slots' scenario parameter bytes, one user-data key
// per slot ("Scenario_3", a JSON string of their Base64 text).
//
// The read waits for a logged-in client, at most 30 s of real time, then
// answers "unavailable"; so does a read that fails. Writes are skipped while
// not logged in and otherwise go through the UserDataWriter.

#include "cloud/CloudClient.hpp"
#include "cloud/UserDataWriter.hpp"
#include "data/repositories/ports/ICloudScenarioDataStore.hpp"
#include "tasks/FrameScheduler.hpp"

namespace vt {

class PlayFabScenarioDataStore final : public ICloudScenarioDataStore {
public:
    static constexpr std::int32_t SaveSlotCount = 6;
    static constexpr tasks::Duration LoginWait = std::chrono::seconds(30);

    PlayFabScenarioDataStore(cloud::CloudClient& client, cloud::UserDataWriter& writer,
                             tasks::FrameScheduler& scheduler)
        : _client(client), _writer(writer), _scheduler(scheduler) {}

    tasks::Task<> SaveAsync(std::int32_t slot, ScenarioParamBytes bytes) override;
    tasks::Task<std::optional<std::map<std::int32_t, ScenarioParamBytes>>> LoadAllAsync() override;

private:
    cloud::CloudClient& _client;
    cloud::UserDataWriter& _writer;
    tasks::FrameScheduler& _scheduler;
};

}  // namespace vt
