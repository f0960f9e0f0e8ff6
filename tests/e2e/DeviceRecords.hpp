#pragma once
// Every save slot and the system record of a data folder, as the device's
// store reads them (what a next start of the game finds there).

#include <chrono>
#include <filesystem>

#include <gtest/gtest.h>

#include "data/datastores/LocalUserDataStore.hpp"
#include "storage/UserDataDirectory.hpp"
#include "tasks/FrameScheduler.hpp"

namespace vt::e2e {

inline UserData ReadDeviceRecords(const std::filesystem::path& dataFolder) {
    storage::UserDataDirectory folder(dataFolder);
    tasks::ManualFrameScheduler scheduler;
    LocalUserDataStore store(folder, scheduler);
    store.Initialize();
    tasks::Task<UserData> read = store.GetAllDataAsync();
    for (int frame = 0; frame < 100 && !read.IsCompleted(); ++frame) {
        scheduler.RunFrame(std::chrono::milliseconds(16));
    }
    EXPECT_TRUE(read.IsCompleted());
    return read.IsCompleted() ? read.Result() : UserData{};
}

}  // namespace vt::e2e
