/*
 * Drives the settings store over a SaveTuple in a temporary folder and checks that values pass
 * through to the files of that tuple. Reads fall back to the caller's default when a value is
 * missing, damaged or stored under a refused key, while a write that cannot be stored fails.
 */
#include "data/io/SaveTupleSettingsStore.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "data/io/SaveTuple.hpp"
#include "log/Log.hpp"
#include "storage/TemporaryDataDirectory.hpp"

using vt::Language;
using vt::SaveTuple;
using vt::SaveTupleSettingsStore;

namespace {

// The order of the members matters: the tuple is built from the directory and the store from the
// tuple, and they are destroyed in reverse.
struct StoreWorld {
    vt::storage::TemporaryDataDirectory data;
    SaveTuple tuple{data};
    SaveTupleSettingsStore store{tuple};
};

TEST(SaveTupleSettingsStore, ValuesComeBackFromTheTupleFiles) {
    StoreWorld world;
    world.store.SetAsync("BUG_REPORT_LAST_EMAIL", std::string("tester@example.com")).Result();
    world.store.SetAsync("Language", Language::English).Result();
    EXPECT_EQ(world.store.GetAsync("BUG_REPORT_LAST_EMAIL", std::string()).Result(), "tester@example.com");
    EXPECT_EQ(world.store.GetAsync("Language", Language::Japanese).Result(), Language::English);
    EXPECT_TRUE(world.tuple.HasKey("BUG_REPORT_LAST_EMAIL"));

    // Another store over the same folder (the next run) reads the same.
    SaveTuple again(world.data);
    // Nothing is shared with the first pair but the folder, so the value must come from disk and
    // not from memory.
    SaveTupleSettingsStore next(again);
    EXPECT_EQ(next.GetAsync("BUG_REPORT_LAST_EMAIL", std::string()).Result(), "tester@example.com");
}

TEST(SaveTupleSettingsStore, MissingOrDamagedValuesAnswerTheDefault) {
    StoreWorld world;
    EXPECT_EQ(world.store.GetAsync("BUG_REPORT_LAST_EMAIL", std::string("none")).Result(), "none");
    // Nothing has been saved yet, so the folder has to be made before a file can be planted in it.
    std::filesystem::create_directories(world.tuple.Dir());
    std::ofstream(world.tuple.GetFilePath("Language")) << "{not json";
    vt::log::Capture log;
    EXPECT_EQ(world.store.GetAsync("Language", Language::Japanese).Result(), Language::Japanese);
    std::ofstream(world.tuple.GetFilePath("BUG_REPORT_LAST_EMAIL")) << "null";
    EXPECT_EQ(world.store.GetAsync("BUG_REPORT_LAST_EMAIL", std::string()).Result(), "");
}

TEST(SaveTupleSettingsStore, AWriteThatCannotBeStoredFails) {
    StoreWorld world;
    vt::log::Capture log;
    // The key would lead out of the tuple's folder. Writing under it throws, whereas reading it
    // below just gives the default.
    EXPECT_ANY_THROW(world.store.SetAsync("../outside", std::string("x")).Result());
    EXPECT_EQ(world.store.GetAsync("../outside", std::string("default")).Result(), "default");
}

}  // namespace
