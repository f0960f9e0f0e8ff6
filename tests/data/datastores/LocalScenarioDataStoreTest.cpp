/*
 * Saves raw bytes to slot paths below a temporary directory and loads them back through the same
 * store. Result() waits for each task and rethrows its failure, so a save has finished before the
 * load that depends on it.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "data/datastores/LocalScenarioDataStore.hpp"
#include "storage/TemporaryDataDirectory.hpp"

namespace fs = std::filesystem;

TEST(LocalScenarioDataStore, BytesComeBackUnchangedEmptyOnesIncluded) {
    vt::storage::TemporaryDataDirectory data;
    vt::LocalScenarioDataStore store;
    const std::string slot3 = (data.Path() / "ScenarioParams" / "3.dat").string();
    const std::string slot4 = (data.Path() / "ScenarioParams" / "4.dat").string();
    // The zero in front would empty the value if it were handled as a C string.
    const vt::ScenarioParamBytes bytes{0, 7, 0xff, 0};
    store.SaveAsync(slot3, bytes).Result();
    store.SaveAsync(slot4, {}).Result();
    EXPECT_EQ(store.LoadAsync(slot3).Result(), bytes);
    EXPECT_TRUE(store.LoadAsync(slot4).Result().empty());
}

TEST(LocalScenarioDataStore, LoadingAMissingFileFailsWithFileNotFound) {
    vt::storage::TemporaryDataDirectory data;
    vt::LocalScenarioDataStore store;
    try {
        store.LoadAsync((data.Path() / "ScenarioParams" / "0.dat").string()).Result();
        FAIL() << "no failure";
    } catch (const fs::filesystem_error& error) {
        EXPECT_EQ(error.code(), std::errc::no_such_file_or_directory);
    }
}
