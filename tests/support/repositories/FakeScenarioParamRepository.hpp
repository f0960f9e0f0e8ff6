#pragma once
// A recording fake of the slots' scenario-parameter bytes: records the writes;
// the test completes each call and answers the loads.

#include <cstdint>

#include "support/FakeCalls.hpp"
#include "usecases/ports/repositories/IScenarioParamRepository.hpp"

namespace vt::fakes {

class FakeScenarioParamRepository final : public IScenarioParamRepository {
public:
    TaskCalls<void, std::int32_t, ScenarioParamBytes> LocalSaveAsyncCalls;
    TaskCalls<void, std::int32_t, ScenarioParamBytes> CloudSaveAsyncCalls;
    TaskCalls<ScenarioParamBytes, std::int32_t> LoadAsyncCalls;
    TaskCalls<void> SyncLocalAsyncCalls;

    tasks::Task<> LocalSaveAsync(std::int32_t slot, ScenarioParamBytes scenarioParam) override {
        return LocalSaveAsyncCalls.Invoke(slot, std::move(scenarioParam));
    }
    tasks::Task<> CloudSaveAsync(std::int32_t slot, ScenarioParamBytes scenarioParam) override {
        return CloudSaveAsyncCalls.Invoke(slot, std::move(scenarioParam));
    }
    tasks::Task<ScenarioParamBytes> LoadAsync(std::int32_t slot) override {
        return LoadAsyncCalls.Invoke(slot);
    }
    tasks::Task<> SyncLocalAsync() override { return SyncLocalAsyncCalls.Invoke(); }
};

}  // namespace vt::fakes
