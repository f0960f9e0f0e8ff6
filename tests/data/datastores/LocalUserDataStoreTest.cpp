/*
 * Runs the store against a real temporary folder, with a scheduler whose frames advance only when
 * a test steps it. Requests made before Initialize() wait; once it has run, reads and writes
 * finish without a further frame. Slot n is kept as n.dat plus Event_n.dat, next to one
 * System.dat. The tests plant files by hand or save through the store, then check the records, the
 * files left behind and the warnings.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "data/datastores/LocalUserDataStore.hpp"
#include "data/io/DataBank.hpp"
#include "data/json/SaveRecordForms.hpp"
#include "log/Log.hpp"
#include "storage/TemporaryDataDirectory.hpp"
#include "tasks/FrameScheduler.hpp"

namespace fs = std::filesystem;
using vt::EventKey;
using vt::EventSaveData;
using vt::LocalUserDataStore;
using vt::SaveData;
using vt::SystemData;

namespace {

class LocalUserDataStoreTest : public ::testing::Test {
protected:
    fs::path Folder() const { return _data.Path() / "SaveData"; }

    // Plants a file past the store, so that broken content can be set up. The folder is made here
    // and not in a SetUp, because the first test needs it to be absent.
    void Put(const std::string& name, std::string_view text) const {
        fs::create_directories(Folder());
        // The unnamed stream closes at the end of the statement, so the text is on disk before the
        // store looks at it.
        std::ofstream(Folder() / name, std::ios::binary) << text;
    }

    static SaveData SlotRecord(const std::string& name) {
        SaveData data;
        data.PlayersName = name;
        data.SceneName = vt::SceneName::Cafeteria;
        data.Hp = 80;
        return data;
    }

    static EventSaveData EventRecord() {
        EventSaveData data;
        data.EventKey = EventKey::D_CHUSAN;
        data.IsFaded = true;
        return data;
    }

    vt::storage::TemporaryDataDirectory _data;
    vt::tasks::ManualFrameScheduler _scheduler;
    // Must stay below _data and _scheduler: members are constructed in declaration order, and the
    // store is built from both.
    LocalUserDataStore _store{_data, _scheduler};
};

}  // namespace

TEST_F(LocalUserDataStoreTest, ADeviceWithoutFilesGivesSixEmptySlotsOnceInitialised) {
    auto all = _store.GetAllDataAsync();
    // A frame passes before Initialize(), which shows that the request waits for the
    // initialisation and not merely for the next frame.
    _scheduler.StepFrame();
    EXPECT_FALSE(all.IsCompleted());
    _store.Initialize();
    _scheduler.StepFrame();
    ASSERT_TRUE(all.IsCompleted());
    const vt::UserData data = all.Result();
    ASSERT_EQ(data.Slots.size(), 6u);
    for (const auto& [slot, records] : data.Slots) {
        EXPECT_TRUE(records.first.IsEmpty()) << slot;
        EXPECT_FALSE(records.second.DescribesEvent()) << slot;
    }
    EXPECT_TRUE(data.System.IsEmpty());
    // Reading creates nothing.
    EXPECT_FALSE(fs::exists(Folder()));
}

TEST_F(LocalUserDataStoreTest, ASavedSlotAndTheSystemRecordComeBack) {
    _store.Initialize();
    _store.SendDataAsync(3, {SlotRecord("Hotei"), EventRecord()}).Result();
    const SystemData system("Hotei", 0.25f, 0.75f, {EventKey::D_CHUSAN});
    _store.SendSystemDataAsync(system).Result();
    EXPECT_TRUE(fs::exists(Folder() / "3.dat"));
    EXPECT_TRUE(fs::exists(Folder() / "Event_3.dat"));
    EXPECT_TRUE(fs::exists(Folder() / "System.dat"));

    // No StepFrame() here: after Initialize() the task is already complete when the call returns.
    auto all = _store.GetAllDataAsync();
    ASSERT_TRUE(all.IsCompleted());
    const vt::UserData data = all.Result();
    EXPECT_EQ(data.Slots.at(3).first, SlotRecord("Hotei"));
    EXPECT_EQ(data.Slots.at(3).second, EventRecord());
    // Slot 2 was not saved, so a save to slot 3 must not show up in its neighbour.
    EXPECT_TRUE(data.Slots.at(2).first.IsEmpty());
    EXPECT_EQ(data.System, system);
    EXPECT_EQ(_store.GetSystemDataAsync().Result(), system);
}

TEST_F(LocalUserDataStoreTest, EmptyMissingOrDamagedFilesReadAsFreshRecords) {
    _store.Initialize();
    vt::log::Capture log;
    Put("0.dat", "");  // zero bytes: the empty slot
    vt::DataBank::Write(Folder(), Folder() / "1.dat", SlotRecord("Ebisu"));  // no event file
    Put("2.dat", "{\"PlayersName\":\"Ben");  // torn by an older build
    Put("System.dat", "null");

    const vt::UserData data = _store.GetAllDataAsync().Result();
    EXPECT_TRUE(data.Slots.at(0).first.IsEmpty());
    EXPECT_EQ(data.Slots.at(1).first, SlotRecord("Ebisu"));
    EXPECT_EQ(data.Slots.at(1).second, EventSaveData());
    EXPECT_TRUE(data.Slots.at(2).first.IsEmpty());
    EXPECT_TRUE(data.System.IsEmpty());
    EXPECT_TRUE(fs::exists(Folder() / "2.dat.corrupt"));
    // Both warnings come from the torn 2.dat. The empty slot, the missing event file and the null
    // system record add none.
    EXPECT_EQ(log.Count(vt::log::Severity::Warning), 2);
}

TEST_F(LocalUserDataStoreTest, StartUpRemovesTemporaryFilesOfInterruptedWritesOnly) {
    Put("3.dat", "{}");
    // A leftover is known by the whole pattern: a dot, the target's name, a random part and .tmp.
    // Of the two files that must survive, .keep has only the leading dot and notes.tmp only the
    // ending.
    Put(".3.dat.a1B2c3.tmp", "{\"PlayersName\":");  // a write cut short by a crash
    Put(".System.dat.Zz9yX8.tmp", "");
    Put(".keep", "not ours");
    Put("notes.tmp", "not ours either");

    // The store object already existed when the files were planted, so it is this call, not the
    // constructor, that clears them.
    _store.Initialize();

    EXPECT_TRUE(fs::exists(Folder() / "3.dat"));
    EXPECT_FALSE(fs::exists(Folder() / ".3.dat.a1B2c3.tmp"));
    EXPECT_FALSE(fs::exists(Folder() / ".System.dat.Zz9yX8.tmp"));
    EXPECT_TRUE(fs::exists(Folder() / ".keep"));
    EXPECT_TRUE(fs::exists(Folder() / "notes.tmp"));
}
