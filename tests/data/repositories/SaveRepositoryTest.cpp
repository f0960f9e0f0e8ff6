/*
 * Runs a SaveRepository over a real local store in a temporary folder and a fake cloud account
 * that records its requests. Slot saves go either to the device or to the cloud, while the system
 * record goes to both, device first. The tests check where data arrived by reading it back through
 * the store or decoding the account's values, and check order and silence through the request
 * list.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "FakeCloudStores.hpp"
#include "data/datastores/LocalUserDataStore.hpp"
#include "data/repositories/SaveRepository.hpp"
#include "storage/TemporaryDataDirectory.hpp"
#include "tasks/FrameScheduler.hpp"

namespace fs = std::filesystem;
using vt::CloudUserRecords;
using vt::EventSaveData;
using vt::SaveData;
using vt::SystemData;

namespace {

class SaveRepositoryTest : public ::testing::Test {
protected:
    SaveRepositoryTest() { _local->Initialize(); }

    fs::path SaveFolder() const { return _data.Path() / "SaveData"; }

    static SaveData Slot() {
        SaveData data;
        data.PlayersName = "Kana";
        data.SceneName = vt::SceneName::Archive;
        data.BaseScene = vt::SceneName::Event;
        return data;
    }
    static EventSaveData Snapshot() {
        EventSaveData data;
        data.EventKey = vt::EventKey::D_CHUSAN;
        data.IsFaded = true;
        return data;
    }

    // Declaration order matters: the folder and scheduler are needed by the local store, the
    // account by the cloud store, and both stores by the repository, which is destroyed first.
    vt::storage::TemporaryDataDirectory _data;
    vt::tasks::ManualFrameScheduler _scheduler;
    std::shared_ptr<vt::LocalUserDataStore> _local =
        std::make_shared<vt::LocalUserDataStore>(_data, _scheduler);
    vt::fakes::FakeCloudAccount _account;
    std::shared_ptr<vt::fakes::FakeCloudUserDataStore> _cloud =
        std::make_shared<vt::fakes::FakeCloudUserDataStore>(_account);
    vt::SaveRepository _repository{_cloud, _local};
};

}  // namespace

TEST_F(SaveRepositoryTest, ALocalSaveWritesTheSlotsTwoFilesAndNothingToTheCloud) {
    _repository.LocalSaveDataAsync(2, Slot(), Snapshot()).Result();
    const vt::UserData device = _local->GetAllDataAsync().Result();
    // Both records are read back through the store, so this checks the round trip and not the file
    // format.
    EXPECT_EQ(device.Slots.at(2), vt::SlotRecords(Slot(), Snapshot()));
    EXPECT_TRUE(_account.Requests.empty());
}

TEST_F(SaveRepositoryTest, ACloudSaveSendsTheRecordThenTheSnapshot) {
    _repository.CloudSaveDataAsync(4, Slot(), Snapshot()).Result();
    EXPECT_EQ(_account.Requests,
              (std::vector<std::string>{"UpdateUserData 4", "UpdateUserData Event_4"}));
    const vt::UserData cloud = CloudUserRecords::DecodeUserData(_account.Values);
    EXPECT_EQ(cloud.Slots.at(4), vt::SlotRecords(Slot(), Snapshot()));
    // The folder does not exist until something is saved on the device, so its absence shows that
    // the cloud save wrote nothing locally.
    EXPECT_FALSE(fs::exists(SaveFolder()));
}

TEST_F(SaveRepositoryTest, ACloudSaveWhileOfflineCompletesWithoutSending) {
    _account.LoggedIn = false;
    auto save = _repository.CloudSaveDataAsync(4, Slot(), Snapshot());
    // Offline is no error: the task is already complete, and Result() returns without throwing.
    ASSERT_TRUE(save.IsCompleted());
    save.Result();
    EXPECT_TRUE(_account.Requests.empty());
    EXPECT_TRUE(_account.Values.empty());
}

TEST_F(SaveRepositoryTest, TheSystemRecordReachesTheDeviceBeforeTheCloud) {
    bool onDeviceWhenSent = false;
    // Looks at the disk at the moment the request goes out, which checking after the save could
    // not tell apart. It holds a reference to a local variable, so no request may follow once the
    // test has ended.
    _account.OnRequest = [&](const std::string&) {
        onDeviceWhenSent = fs::exists(SaveFolder() / "System.dat");
    };
    const SystemData system("Kana", 0.25f, 0.75f, {vt::EventKey::D_CHUSAN});
    _repository.SaveSystemDataAsync(system).Result();
    EXPECT_TRUE(onDeviceWhenSent);
    EXPECT_EQ(_account.Requests, std::vector<std::string>{"UpdateUserData System"});
    EXPECT_EQ(_local->GetAllDataAsync().Result().System, system);
}

TEST_F(SaveRepositoryTest, AFailedDeviceWriteOfTheSystemRecordLeavesTheCloudCopyUnwritten) {
    // A plain file takes the folder's name, so the device write has to fail.
    std::ofstream(SaveFolder(), std::ios::binary) << "not a folder";
    auto save = _repository.SaveSystemDataAsync(SystemData("Kana", 0.5f, 0.5f));
    ASSERT_TRUE(save.IsCompleted());
    // The error is kept in the task and thrown by Result(), not by the call that starts the save.
    EXPECT_THROW(save.Result(), fs::filesystem_error);
    EXPECT_TRUE(_account.Requests.empty());
}
