/*
 * Checks the on-disk cache of the designer tables: a missing file throws, a written map comes back
 * equal, and a file holding null gives no map.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "data/datastores/LocalGameDataStore.hpp"
#include "storage/TemporaryDataDirectory.hpp"

namespace fs = std::filesystem;
using vt::LocalGameDataStore;
using vt::MasterData;

namespace {

class LocalGameDataStoreTest : public ::testing::Test {
protected:
    fs::path File() const { return _data.Path() / "GameData" / "data.dat"; }

    vt::storage::TemporaryDataDirectory _data;
    LocalGameDataStore _store{_data};
};

}  // namespace

TEST_F(LocalGameDataStoreTest, WithoutACacheFileTheReadFails) {
    _store.Initialize();
    EXPECT_THROW(_store.GetDataAsync().Result(), vt::MissingCacheError);
}

TEST_F(LocalGameDataStoreTest, TheCacheIsReplacedWholeAndComesBack) {
    _store.Initialize();
    const MasterData first{{"EndingInfo", "[{\"a\":1}]"}, {"EventCondition", "[]"}};
    const MasterData second{{"CharacterViewData", "[]"}};
    _store.SendDataAsync(first).Result();
    // Shares no key with the first map, so a merge of the two would show up in the comparison.
    _store.SendDataAsync(second).Result();
    EXPECT_EQ(_store.GetDataAsync().Result(), second);
}

TEST_F(LocalGameDataStoreTest, ACacheHoldingNullGivesNoMap) {
    _store.Initialize();
    fs::create_directories(File().parent_path());
    // The stream is a temporary, closed at the end of this statement, so the text is on disk
    // before the read.
    std::ofstream(File()) << "null";
    EXPECT_EQ(_store.GetDataAsync().Result(), std::nullopt);
}
