/*
 * Local, cloud and system writes go to three separate TaskCalls logs, and each caller gets the
 * task from Invoke. Nothing written here reaches FakeLoadRepository, so a test that wants to read
 * a saved record back has to put it there itself.
 */
#pragma once
// A recording fake of the slot and system-record writes: records what would be
// written; the test completes each write.

#include <cstdint>

#include "support/FakeCalls.hpp"
#include "usecases/ports/repositories/ISaveRepository.hpp"

namespace vt::fakes {

class FakeSaveRepository final : public ISaveRepository {
public:
    // Local and cloud writes have the same arguments but their own logs, so a test can finish one
    // while the other still waits.
    TaskCalls<void, std::int32_t, SaveData, EventSaveData> LocalSaveDataAsyncCalls;
    TaskCalls<void, std::int32_t, SaveData, EventSaveData> CloudSaveDataAsyncCalls;
    TaskCalls<void, SystemData> SaveSystemDataAsyncCalls;

    tasks::Task<> LocalSaveDataAsync(std::int32_t slot, SaveData saveData,
                                     EventSaveData eventSaveData) override {
        return LocalSaveDataAsyncCalls.Invoke(slot, std::move(saveData), std::move(eventSaveData));
    }
    tasks::Task<> CloudSaveDataAsync(std::int32_t slot, SaveData saveData,
                                     EventSaveData eventSaveData) override {
        return CloudSaveDataAsyncCalls.Invoke(slot, std::move(saveData), std::move(eventSaveData));
    }
    tasks::Task<> SaveSystemDataAsync(SystemData data) override {
        return SaveSystemDataAsyncCalls.Invoke(std::move(data));
    }
};

}  // namespace vt::fakes
