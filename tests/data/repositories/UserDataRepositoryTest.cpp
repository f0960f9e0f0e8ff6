/*
 * Merges a player's device and cloud data through UserDataRepository and checks both what is
 * published and what is left on disk. A fetch logs in, reads the cloud, chooses a copy for each
 * slot and for the system record, writes to the device what it took from the cloud, and publishes
 * the slot table before the system record. Usable device data wins, so most tests compare the save
 * folder before and after to prove that nothing else was touched. The Player struct holds the real
 * local store, the fake account and lists of everything published.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "FakeCloudStores.hpp"
#include "data/datastores/CloudUserRecords.hpp"
#include "data/datastores/LocalUserDataStore.hpp"
#include "data/repositories/UserDataRepository.hpp"
#include "log/Log.hpp"
#include "storage/TemporaryDataDirectory.hpp"
#include "tasks/FrameScheduler.hpp"

namespace fs = std::filesystem;
using vt::CloudUserRecords;
using vt::EventSaveData;
using vt::SaveData;
using vt::SceneName;
using vt::SlotRecords;
using vt::SlotTable;
using vt::SystemData;

namespace {

// BaseScene keeps its default, so this save counts as usable with an empty event snapshot.
SlotRecords DailySave(const std::string& name) {
    SaveData data;
    data.PlayersName = name;
    data.SceneName = SceneName::Deck;
    data.Hp = 70;
    data.DateTime = "2025-06-01 10:00:00";
    return {data, EventSaveData()};
}

// Differs from DailySave only in what marks a save made inside an event: the base scene and a
// snapshot with a key.
SlotRecords InEventSave(const std::string& name) {
    SlotRecords records = DailySave(name);
    records.first.BaseScene = SceneName::Event;
    records.second.EventKey = vt::EventKey::D_CHUSAN;
    records.second.IsFaded = true;
    return records;
}

// Saved inside an event, but the event's stage is missing.
SlotRecords InEventWithoutSnapshot(const std::string& name) {
    SlotRecords records = InEventSave(name);
    // BaseScene still says Event. That scene together with an empty snapshot is what makes the
    // merge refuse the save.
    records.second = EventSaveData();
    return records;
}

// Every file of a folder with its content.
std::map<std::string, std::string> FilesIn(const fs::path& folder) {
    // Keyed by file name, so comparing two of these maps catches added, removed and changed files
    // whatever order the folder lists them in.
    std::map<std::string, std::string> files;
    // Before the first save there is no folder, and iterating over a missing one would throw.
    if (!fs::exists(folder)) {
        return files;
    }
    for (const auto& entry : fs::directory_iterator(folder)) {
        std::ifstream in(entry.path(), std::ios::binary);
        files[entry.path().filename().string()] =
            std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    return files;
}

// Searches all recent entries, because a fetch may log more after the warning in question.
bool LoggedWarningAbout(const std::string& text) {
    for (const auto& entry : vt::log::RecentEntries()) {
        if (entry.severity == vt::log::Severity::Warning &&
            entry.message.find(text) != std::string::npos) {
            return true;
        }
    }
    return false;
}

// One player's device and cloud account, with the repository merging them and
// everything it publishes.
struct Player {
    // Subscribes before any fetch so that nothing published is missed. The callbacks keep a
    // pointer to this object, so a Player must not be copied or moved once it is built.
    Player() {
        local->Initialize();
        subscriptions.push_back(repository.DataObservable().Subscribe([this](const SlotTable& t) {
            tables.push_back(t);
            // The shared list records the order between the two streams, which the separate lists
            // cannot show.
            published.push_back("slots");
        }));
        subscriptions.push_back(
            repository.SystemDataObservable().Subscribe([this](const SystemData& s) {
                systems.push_back(s);
                published.push_back("system");
            }));
    }

    fs::path SaveFolder() const { return data.Path() / "SaveData"; }

    // Goes through the real store, so a device slot has the same files as after a local save, and
    // Result() throws if the write fails.
    void OnDevice(std::int32_t slot, const SlotRecords& records) {
        local->SendDataAsync(slot, records).Result();
    }
    void OnDevice(const SystemData& system) { local->SendSystemDataAsync(system).Result(); }
    // The save and its snapshot sit under two keys, such as "4" and "Event_4", so a test can
    // damage one and leave the other whole.
    void InCloud(std::int32_t slot, const SlotRecords& records) {
        account.Values[CloudUserRecords::SlotKey(slot)] = CloudUserRecords::Encode(records.first);
        account.Values[CloudUserRecords::EventSlotKey(slot)] =
            CloudUserRecords::Encode(records.second);
    }
    void InCloud(const SystemData& system) {
        account.Values[std::string(CloudUserRecords::SystemKey)] = CloudUserRecords::Encode(system);
    }
    vt::UserData Device() { return local->GetAllDataAsync().Result(); }

    // An ASSERT leaves only this function, not the test that called it. Tests that expect the
    // fetch to throw call FetchDataAsync themselves.
    void Fetch() {
        auto fetch = repository.FetchDataAsync();
        ASSERT_TRUE(fetch.IsCompleted());
        fetch.Result();
    }

    // The stores and the repository depend on the members above them, so the order must stay. The
    // subscriptions come last and are therefore destroyed first, before the lists that their
    // callbacks write to.
    vt::storage::TemporaryDataDirectory data;
    vt::tasks::ManualFrameScheduler scheduler;
    std::shared_ptr<vt::LocalUserDataStore> local =
        std::make_shared<vt::LocalUserDataStore>(data, scheduler);
    vt::fakes::FakeCloudAccount account;
    std::shared_ptr<vt::fakes::FakeCloudLoginDataStore> login =
        std::make_shared<vt::fakes::FakeCloudLoginDataStore>(account);
    std::shared_ptr<vt::fakes::FakeCloudUserDataStore> cloud =
        std::make_shared<vt::fakes::FakeCloudUserDataStore>(account);
    vt::UserDataRepository repository{login, cloud, local};

    std::vector<SlotTable> tables;
    std::vector<SystemData> systems;
    std::vector<std::string> published;
    std::vector<vt::rx::Subscription> subscriptions;
};

const SystemData KnownSystem("Kana", 0.25f, 0.75f, {vt::EventKey::D_CHUSAN});

}  // namespace

TEST(UserDataRepository, MergesEachSlotByTheDeviceCopysUsability) {
    enum class Winner { Device, Cloud, Nobody };
    struct Case {
        const char* name;
        std::optional<SlotRecords> device;
        std::optional<SlotRecords> cloud;
        Winner winner;
    };
    const Case cases[] = {
        {"a saved device slot wins and nothing is written", DailySave("Device"), DailySave("Cloud"),
         Winner::Device},
        {"an empty device slot takes the cloud copy", std::nullopt, DailySave("Cloud"),
         Winner::Cloud},
        {"an in-event save with its stage wins", InEventSave("Device"), DailySave("Cloud"),
         Winner::Device},
        {"an in-event save without its stage gives way to the cloud",
         InEventWithoutSnapshot("Device"), DailySave("Cloud"), Winner::Cloud},
        {"an in-event save without its stage and no cloud copy shows empty",
         InEventWithoutSnapshot("Device"), std::nullopt, Winner::Nobody},
        {"no copy anywhere", std::nullopt, std::nullopt, Winner::Nobody},
        {"a cloud in-event save without its stage is not taken", std::nullopt,
         InEventWithoutSnapshot("Cloud"), Winner::Nobody},
    };
    constexpr std::int32_t slot = 3;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new player for each case means a new folder and account, so one slot number serves all
        // of them.
        Player player;
        // Leaves the merge no system record to write; otherwise a new System.dat could upset the
        // comparison of files below.
        player.OnDevice(KnownSystem);
        if (c.device) {
            player.OnDevice(slot, *c.device);
        }
        if (c.cloud) {
            player.InCloud(slot, *c.cloud);
        }
        // Taken after the set-up and before the fetch, so any difference comes from the merge.
        const auto filesBefore = FilesIn(player.SaveFolder());
        const vt::UserData deviceBefore = player.Device();

        player.Fetch();

        ASSERT_EQ(player.tables.size(), 1u);
        const SlotTable& table = player.tables[0];
        // The table has all six slots even when most of them are empty, so readers can use any
        // slot number without checking for it.
        ASSERT_EQ(table.size(), 6u);
        // With no winner the published slot is empty even if the device holds an unusable save.
        // That save is only hidden: its files must still be there afterwards.
        const SlotRecords expected = c.winner == Winner::Device  ? *c.device
                                     : c.winner == Winner::Cloud ? *c.cloud
                                                                 : SlotRecords();
        EXPECT_EQ(table.at(slot), expected);
        for (std::int32_t other = 0; other < 6; ++other) {
            if (other != slot) {
                EXPECT_EQ(table.at(other), SlotRecords()) << other;
            }
        }
        if (c.winner == Winner::Cloud) {
            // A copy taken from the cloud is also stored on the device, both records of it.
            EXPECT_EQ(player.Device().Slots.at(slot), *c.cloud);
        } else {
            // The device files stay byte for byte as they were.
            EXPECT_EQ(FilesIn(player.SaveFolder()), filesBefore);
            EXPECT_EQ(player.Device(), deviceBefore);
        }
    }
}

TEST(UserDataRepository, PublishesTheSlotsThenTheSystemRecordOncePerFetch) {
    Player player;
    player.OnDevice(KnownSystem);
    player.OnDevice(0, DailySave("Device"));
    player.Fetch();
    EXPECT_EQ(player.published, (std::vector<std::string>{"slots", "system"}));
    EXPECT_EQ(player.tables[0].at(0), DailySave("Device"));
    EXPECT_EQ(player.systems[0], KnownSystem);
}

TEST(UserDataRepository, AnOfflineFirstStartWritesAFreshSystemRecord) {
    Player player;
    // Any status but success should keep the cloud out of the merge; the slot 2 copy below is
    // there to be noticed if it does not.
    player.login->Status = vt::PlayFabLoginStatus::TryAgain;
    player.InCloud(2, DailySave("Cloud"));  // out of reach while offline
    player.Fetch();

    // Login is the only request: after it fails, no read is even tried.
    EXPECT_EQ(player.account.Requests, std::vector<std::string>{"Login"});
    ASSERT_EQ(player.systems.size(), 1u);
    EXPECT_EQ(player.systems[0], SystemData());
    EXPECT_TRUE(fs::exists(player.SaveFolder() / "System.dat"));
    // No slot was taken from the cloud, so no slot file was written.
    EXPECT_EQ(FilesIn(player.SaveFolder()).size(), 1u);
    EXPECT_EQ(player.tables[0].at(2), SlotRecords());
}

TEST(UserDataRepository, TheDeviceSystemRecordWinsWhenItHoldsAnything) {
    Player player;
    // The name is empty and the first volume is the default, so the zero in the second volume has
    // to be enough for the record to count as set.
    const SystemData oldButSet("", SystemData::DefaultVolume, 0.0f);
    player.OnDevice(oldButSet);
    player.InCloud(KnownSystem);
    const auto filesBefore = FilesIn(player.SaveFolder());
    player.Fetch();
    EXPECT_EQ(player.systems[0], oldButSet);
    EXPECT_EQ(FilesIn(player.SaveFolder()), filesBefore);
}

TEST(UserDataRepository, AnEmptyDeviceSystemRecordTakesTheCloudsAndWritesIt) {
    Player player;
    player.InCloud(KnownSystem);
    player.Fetch();
    EXPECT_EQ(player.systems[0], KnownSystem);
    // Read back from the device, which shows that the record was stored as well as published.
    EXPECT_EQ(player.Device().System, KnownSystem);
}

// A failed cloud read is no empty cloud: nothing comes from it, and the device
// keeps every file as it was.
TEST(UserDataRepository, ACloudThatCannotBeReadCountsAsAFailedLogin) {
    for (const bool throws : {false, true}) {
        SCOPED_TRACE(throws ? "the read fails" : "the read answers unavailable");
        Player player;
        player.OnDevice(KnownSystem);
        player.OnDevice(1, DailySave("Device"));
        // An unusable save whose cloud copy would normally replace it. With the cloud unreadable
        // it has to stay on disk and show as empty.
        player.OnDevice(4, InEventWithoutSnapshot("Device"));
        // Every slot has a cloud copy, so a single one taken by mistake would show in the table or
        // in the files.
        for (std::int32_t slot = 0; slot < 6; ++slot) {
            player.InCloud(slot, DailySave("Cloud"));
        }
        if (throws) {
            player.account.ReadError =
                std::make_exception_ptr(std::runtime_error("connection reset"));
        } else {
            player.account.ReadUnavailable = true;
        }
        const auto filesBefore = FilesIn(player.SaveFolder());

        player.Fetch();

        EXPECT_EQ(FilesIn(player.SaveFolder()), filesBefore);
        ASSERT_EQ(player.tables.size(), 1u);
        for (std::int32_t slot = 0; slot < 6; ++slot) {
            // Only slot 1 held a usable device save; the others must not show "Cloud".
            EXPECT_EQ(player.tables[0].at(slot), slot == 1 ? DailySave("Device") : SlotRecords())
                << slot;
        }
        EXPECT_EQ(player.systems[0], KnownSystem);
        EXPECT_TRUE(LoggedWarningAbout("nothing is taken from the cloud"));
    }
}

TEST(UserDataRepository, ADamagedCloudRecordCostsOnlyItsSlot) {
    Player player;
    player.OnDevice(KnownSystem);
    player.InCloud(0, DailySave("Zero"));
    player.InCloud(1, DailySave("One"));
    // Replaces the record with JSON that breaks off, while its snapshot under "Event_1" stays
    // readable.
    player.account.Values["1"] = "{\"PlayersName\":\"One\",";
    player.InCloud(2, DailySave("Two"));
    // An in-event save whose stage cannot be read cannot resume its event.
    player.InCloud(4, InEventSave("Four"));
    // The other way round: the save under "4" is whole and only its snapshot is cut off.
    player.account.Values["Event_4"] = "[1, 2";
    player.InCloud(5, DailySave("Five"));

    player.Fetch();

    const SlotTable& table = player.tables.at(0);
    EXPECT_EQ(table.at(0), DailySave("Zero"));
    EXPECT_EQ(table.at(1), SlotRecords());
    EXPECT_EQ(table.at(2), DailySave("Two"));
    EXPECT_EQ(table.at(4), SlotRecords());
    EXPECT_EQ(table.at(5), DailySave("Five"));
    // The quotes are part of the search, so a lone digit elsewhere in a message does not count as
    // the key.
    EXPECT_TRUE(LoggedWarningAbout("\"1\""));
    EXPECT_TRUE(LoggedWarningAbout("\"Event_4\""));
    const auto files = FilesIn(player.SaveFolder());
    EXPECT_TRUE(files.contains("0.dat"));
    EXPECT_TRUE(files.contains("2.dat"));
    EXPECT_TRUE(files.contains("5.dat"));
    // A refused slot gets no file at all, so the device does not end up with an empty or half
    // record for it.
    EXPECT_FALSE(files.contains("1.dat"));
    EXPECT_FALSE(files.contains("4.dat"));
}

// The title waits for the system record, so a device that cannot take the
// cloud's copies must not keep the merge from being published.
TEST(UserDataRepository, AFailingDeviceWritePublishesTheMergeThenFailsTheFetch) {
    Player player;
    // A file where the save folder belongs: every write into it fails.
    std::ofstream(player.SaveFolder(), std::ios::binary) << "not a folder";
    player.InCloud(0, DailySave("Cloud"));
    player.InCloud(KnownSystem);
    // Not through the helper, since Result() is expected to throw here.
    auto fetch = player.repository.FetchDataAsync();
    ASSERT_TRUE(fetch.IsCompleted());
    EXPECT_THROW(fetch.Result(), fs::filesystem_error);
    // Both streams have delivered although the task failed, so a caller that sees the error must
    // not conclude that nothing was published.
    EXPECT_EQ(player.published, (std::vector<std::string>{"slots", "system"}));
    EXPECT_EQ(player.tables.at(0).at(0), DailySave("Cloud"));
    EXPECT_EQ(player.systems.at(0), KnownSystem);
}
