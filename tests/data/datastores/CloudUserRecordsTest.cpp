/*
 * Checks how player records are turned into the cloud's key and text pairs and back, without a
 * backend. Most tests encode a record, place it in a map of values, sometimes beside damaged ones,
 * and decode the map again. Decoding works record by record: an unreadable value becomes a default
 * and a logged warning, and its neighbours are kept. The warnings are looked up in the log's
 * recent entries.
 */
#include <gtest/gtest.h>

#include <string>

#include "data/datastores/CloudUserRecords.hpp"
#include "log/Log.hpp"

using vt::CloudUserRecords;
using vt::CloudUserValues;
using vt::EventSaveData;
using vt::SaveData;
using vt::SystemData;

namespace {

SaveData Slot(const std::string& name) {
    SaveData data;
    data.PlayersName = name;
    data.EventList = {{vt::EventKey::D_CHUSAN}};
    return data;
}

// Callers search for a key together with its quotes, as in "\"1\"". A bare 1 would also match
// other digits in a message.
bool LoggedWarningAbout(const std::string& text) {
    for (const auto& entry : vt::log::RecentEntries()) {
        if (entry.severity == vt::log::Severity::Warning &&
            entry.message.find(text) != std::string::npos) {
            return true;
        }
    }
    return false;
}

}  // namespace

// The keys are spelled out because stored records are found by these names alone. A changed prefix
// would leave existing records unread.
TEST(CloudUserRecords, KeysFollowTheCloudFormat) {
    EXPECT_EQ(CloudUserRecords::SlotKey(0), "0");
    EXPECT_EQ(CloudUserRecords::EventSlotKey(5), "Event_5");
    EXPECT_EQ(CloudUserRecords::ScenarioSlotKey(3), "Scenario_3");
    EXPECT_EQ(CloudUserRecords::SystemKey, "System");
}

TEST(CloudUserRecords, OnlyTheStoredKeysComeFromTheCloud) {
    EventSaveData snapshot;
    snapshot.EventKey = vt::EventKey::D_CHUSAN;
    const CloudUserValues values{{"0", CloudUserRecords::Encode(Slot("Kana"))},
                                 {"Event_0", CloudUserRecords::Encode(snapshot)},
                                 {"Unrelated", "{}"}};
    const vt::UserData data = CloudUserRecords::DecodeUserData(values);
    // The table always has six slots, 0 to 5. A slot without a key holds default records and is
    // not left out, and "Unrelated" adds nothing.
    ASSERT_EQ(data.Slots.size(), 6u);
    EXPECT_EQ(data.Slots.at(0), vt::SlotRecords(Slot("Kana"), snapshot));
    for (std::int32_t slot = 1; slot < 6; ++slot) {
        EXPECT_EQ(data.Slots.at(slot), vt::SlotRecords()) << slot;
    }
    EXPECT_EQ(data.System, SystemData());
}

TEST(CloudUserRecords, EachRecordDecodesOnItsOwn) {
    const SystemData system("Kana", 0.25f, 0.75f);
    const CloudUserValues values{
        {"0", CloudUserRecords::Encode(Slot("Zero"))},
        {"1", "{\"PlayersName\":"},
        {"2", ""},  // empty: absent, without a warning
        {"3", CloudUserRecords::Encode(Slot("Three"))},
        {"Event_3", "\"a text where a snapshot belongs\""},
        {"System", CloudUserRecords::Encode(system)},
    };
    const vt::UserData data = CloudUserRecords::DecodeUserData(values);
    EXPECT_EQ(data.Slots.at(0).first, Slot("Zero"));
    EXPECT_EQ(data.Slots.at(1).first, SaveData());
    EXPECT_EQ(data.Slots.at(2).first, SaveData());
    EXPECT_EQ(data.Slots.at(3).first, Slot("Three"));
    // A slot's save and its snapshot have separate keys, so the bad "Event_3" costs only the
    // snapshot and the save in "3" stands.
    EXPECT_EQ(data.Slots.at(3).second, EventSaveData());
    EXPECT_EQ(data.System, system);
    EXPECT_TRUE(LoggedWarningAbout("\"1\""));
    EXPECT_TRUE(LoggedWarningAbout("\"Event_3\""));
    EXPECT_FALSE(LoggedWarningAbout("\"2\""));
}

TEST(CloudUserRecords, AnEventThisBuildLacksIsDroppedAndTheRestRead) {
    std::string text = CloudUserRecords::Encode(Slot("Kana"));
    const std::string known = "\"D_CHUSAN\"";
    // Turns the list's one entry into two, "D_CHUSAN","X_GONE_IN_THIS_BUILD". If events were not
    // written as quoted names, find would give npos and replace would throw.
    text.replace(text.find(known), known.size(), known + ",\"X_GONE_IN_THIS_BUILD\"");
    const auto read = CloudUserRecords::DecodeSaveData("4", text);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(*read, Slot("Kana"));
}

TEST(CloudUserRecords, ScenarioBytesAreJsonStringsOfTheirBase64) {
    const vt::ScenarioParamBytes bytes{0x00, 0x01, 0xFE, 0xFF};
    // The bits 000000 000000 000111 111110 give A, A, H and +, and the last byte gives / and w
    // with two padding signs. These bytes thus pin the alphabet that uses + and /.
    EXPECT_EQ(CloudUserRecords::Encode(bytes), "\"AAH+/w==\"");
    const CloudUserValues values{{"Scenario_2", "\"AAH+/w==\""}, {"Scenario_4", "AAH+/w=="}};
    const vt::ScenarioParamTable table = CloudUserRecords::DecodeScenarioParams(values);
    ASSERT_EQ(table.size(), 6u);
    EXPECT_EQ(table.at(2), bytes);
    // Without its quotes the text is no JSON: skipped, as no copy.
    EXPECT_TRUE(table.at(4).empty());
    EXPECT_TRUE(table.at(0).empty());
    EXPECT_TRUE(LoggedWarningAbout("\"Scenario_4\""));
}
