// The save checker on a data folder made by hand: whole slots read as whole,
// and each way a slot can be torn is named, without the folder being changed.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "data/io/DataBank.hpp"
#include "data/io/DataFileLayout.hpp"
#include "data/json/JsonForms.hpp"
#include "log/Log.hpp"
#include "savecheck/SaveCheck.hpp"
#include "scenario/ParameterTable.hpp"
#include "storage/TemporaryDataDirectory.hpp"

namespace fs = std::filesystem;

namespace vt::savecheck {
namespace {

SaveData Record(SceneName base, int hour) {
    SaveData data;
    data.PlayersName = "Mika";
    data.SceneName = SceneName::Deck;
    data.Hour = hour;
    data.Minute = 5;
    data.Hp = 40;
    data.BaseScene = base;
    data.DateTime = "2026-12-29 22:00:00";
    return data;
}

EventSaveData Stage(bool inEvent) {
    EventSaveData stage;
    if (inEvent) {
        stage.EventKey = EventKey::D_CHUSAN;
    }
    return stage;
}

// A minimal whole JPEG frame: start of image, end of image.
const std::vector<std::uint8_t> Picture = {0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x02, 0xFF, 0xD9};

class Folder {
public:
    void Slot(int slot, const SaveData& record, const EventSaveData& stage) {
        const fs::path saves = DataFileLayout::SaveDataDirectory(data.Path());
        DataBank::Write(saves, DataFileLayout::SlotFile(saves, slot), record);
        DataBank::Write(saves, DataFileLayout::EventFile(saves, slot), stage);
        scenario::ParameterTable table;
        table.Set("met", true);
        const std::vector<std::uint8_t> bytes = table.ToBytes();
        const fs::path params = DataFileLayout::ScenarioParamsDirectory(data.Path());
        DataBank::Write(params, DataFileLayout::SlotFile(params, slot), std::span<const std::uint8_t>(bytes));
        const fs::path pictures = DataFileLayout::SaveImageDirectory(data.Path());
        DataBank::Write(pictures, DataFileLayout::SlotFile(pictures, slot), std::span<const std::uint8_t>(Picture));
    }
    fs::path File(std::string_view folder, const std::string& name) const {
        return data.Path() / std::string(folder) / name;
    }
    void Cut(const fs::path& file, std::uintmax_t keep) const { fs::resize_file(file, keep); }

    storage::TemporaryDataDirectory data;
};

TEST(SaveCheck, WholeSlotsAreWholeAndEverySortOfTearIsNamed) {
    log::Capture log;
    Folder folder;
    folder.Slot(0, Record(SceneName::Event, 8), Stage(true));
    folder.Slot(1, Record(SceneName::Daily, 9), Stage(false));
    for (int slot = 2; slot < SlotCount; ++slot) {
        folder.Slot(slot, Record(SceneName::Daily, 10 + slot), Stage(false));
    }
    const FolderReport whole = Check(folder.data.Path(), nullptr);
    for (const SlotReport& slot : whole.slots) {
        EXPECT_EQ(slot.state, SlotState::Whole) << Describe(whole);
    }

    // Slot 2: a record cut short. Slot 3: a free-play record beside the stage
    // of an event. Slot 4: a picture without its end. Slot 5: parameters cut
    // short. Slot 1 keeps its files, and a stray temporary file lies beside.
    folder.Cut(folder.File("SaveData", "2.dat"), 20);
    const fs::path saves = DataFileLayout::SaveDataDirectory(folder.data.Path());
    DataBank::Write(saves, DataFileLayout::EventFile(saves, 3), Stage(true));
    folder.Cut(folder.File("SaveImage", "4.dat"), Picture.size() - 2);
    folder.Cut(folder.File("ScenarioParams", "5.dat"), 3);
    std::ofstream(folder.File("SaveImage", ".1.dat.Ab12Cd.tmp")) << "half a picture";

    const FolderReport torn = Check(folder.data.Path(), nullptr);
    const struct {
        int slot;
        SlotState state;
        const char* fault;
    } expected[] = {
        {0, SlotState::Whole, ""},
        {1, SlotState::Whole, ""},
        {2, SlotState::Torn, "holds no readable record"},
        {3, SlotState::Torn, "saved in free play, its stage holds an event"},
        {4, SlotState::Torn, "no whole JPEG image"},
        {5, SlotState::Torn, "scenario parameters are refused"},
    };
    for (const auto& slot : expected) {
        SCOPED_TRACE("slot " + std::to_string(slot.slot));
        const SlotReport& report = torn.slots[static_cast<std::size_t>(slot.slot)];
        EXPECT_EQ(report.state, slot.state) << Describe(torn);
        if (*slot.fault != '\0') {
            ASSERT_EQ(report.faults.size(), 1U) << Describe(torn);
            EXPECT_NE(report.faults[0].find(slot.fault), std::string::npos) << report.faults[0];
        }
    }
    EXPECT_EQ(torn.leftovers, std::vector<std::string>{"SaveImage/.1.dat.Ab12Cd.tmp"});
    // The damaged record is still where it was: the check reads a copy.
    EXPECT_EQ(fs::file_size(folder.File("SaveData", "2.dat")), 20U);
    EXPECT_FALSE(fs::exists(folder.File("SaveData", "2.dat.corrupt")));

    // Between two checks: untouched slots are old, a rewritten record is new,
    // a newer picture beside the old record is ahead.
    EXPECT_EQ(Compare(whole.slots[1], torn.slots[1]), SlotChange::Old);
    EXPECT_EQ(Compare(whole.slots[3], torn.slots[3]), SlotChange::New);
    EXPECT_EQ(Compare(whole.slots[4], torn.slots[4]), SlotChange::Ahead);
}

TEST(SaveCheck, AFolderWithoutSavesHasSixEmptySlots) {
    const storage::TemporaryDataDirectory data;
    const FolderReport report = Check(data.Path(), nullptr);
    ASSERT_EQ(report.slots.size(), static_cast<std::size_t>(SlotCount));
    for (const SlotReport& slot : report.slots) {
        EXPECT_EQ(slot.state, SlotState::Empty);
    }
    EXPECT_FALSE(report.AnyTorn());
    EXPECT_TRUE(report.leftovers.empty());
}

}  // namespace
}  // namespace vt::savecheck
