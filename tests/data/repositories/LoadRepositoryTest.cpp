/*
 * Fills a LoadRepository through Construct or its two slot setters, then reads it back as whole
 * records or as single typed fields. Two builders return a filled save record and a filled event
 * snapshot; since each call yields a new, equal value, tests compare against a second call instead
 * of keeping a reference copy. Construct has to come before the reads: without it even a valid
 * slot number throws. The tests near the end turn to bad stored data: positions out of range, save
 * times that do not parse, and the log entry such a time leaves.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "data/repositories/LoadRepository.hpp"
#include "log/Log.hpp"

using vt::CharacterEnum;
using vt::EventKey;
using vt::EventSaveData;
using vt::LoadRepository;
using vt::SaveData;
using vt::SceneName;

namespace {

// The field-by-field test repeats most of these values as literals, so a change here has to be
// carried over there too.
SaveData MidGameSlot() {
    SaveData data;
    data.PlayersName = "Kana";
    data.SceneName = SceneName::Cafeteria;
    // Like the other fractions in these builders, both numbers are exact in binary, so the
    // equality checks need no tolerance.
    data.Coordinate = {3.5f, -2.25f};
    data.Direction = vt::Direction::Type::Left;
    data.Month = 4;
    data.Hour = 18;
    data.Minute = 45;
    data.Hp = 1200;  // above the HP range: the value type clamps
    data.MaxHp = 100;
    // Two inner lists, the second one empty. The copy test appends to the first by index, so at
    // least one must stay.
    data.EventList = {{EventKey::D_CHUSAN}, {}};
    data.EndingCharacterList = {CharacterEnum::Hotei};
    data.Weather = {{0, vt::Weather::Type::Sunny}, {1, vt::Weather::Type::Snowy}};
    data.Interests = {{CharacterEnum::Benten, 64}};
    data.CharacterOverride = {
        {CharacterEnum::Ebisu, {SceneName::Deck, vt::OverrideSceneExpired::Day}}};
    data.BaseScene = SceneName::Event;
    data.DateTime = "2024-02-29 13:05:09";
    return data;
}

EventSaveData MidEventSnapshot() {
    EventSaveData data;
    data.EventKey = EventKey::D_CHUSAN;
    data.CharacterScenes[CharacterEnum::Daikoku] = SceneName::Deck;
    data.CharacterPositions[CharacterEnum::Daikoku] = {1.5f, 2.0f};
    data.CharacterDirections[CharacterEnum::Daikoku] = vt::Direction::Type::Back;
    data.ImageEffects = {vt::ImageEffect::Blur};
    data.EffectIntensities = {0.75f};
    data.EffectOptions = {"#FFFFFF"};
    data.IsFaded = true;
    data.CameraPosition = {4.0f, 5.0f};
    data.IncrementedDateCount = 2;
    return data;
}

}  // namespace

// Slots 0 to 2 are filled, 3 to 5 are left out of the table, and 7 lies outside the six slots.
// Left-out slots answer default records; a number outside the six throws.
TEST(LoadRepository, SlotsTheTableLacksAreEmptyAndOtherNumbersAreIgnored) {
    LoadRepository repository;
    EXPECT_FALSE(repository.IsReady());
    // Slot 0 is a valid number, so this throw comes from the table not being there yet.
    EXPECT_THROW((void)repository.LoadSaveData(0), std::out_of_range);

    vt::SlotTable table;
    for (std::int32_t slot = 0; slot < 3; ++slot) {
        table[slot] = {MidGameSlot(), MidEventSnapshot()};
    }
    // Slot 7 gets full records on purpose: the throw further down then shows that Construct
    // dropped them, not that there was nothing to store.
    table[7] = {MidGameSlot(), MidEventSnapshot()};
    repository.Construct(table);

    EXPECT_TRUE(repository.IsReady());
    for (std::int32_t slot = 0; slot < 3; ++slot) {
        EXPECT_EQ(repository.LoadSaveData(slot), MidGameSlot()) << slot;
        EXPECT_EQ(repository.LoadEventSaveData(slot), MidEventSnapshot()) << slot;
    }
    for (std::int32_t slot = 3; slot < 6; ++slot) {
        EXPECT_EQ(repository.LoadSaveData(slot), SaveData()) << slot;
        EXPECT_EQ(repository.LoadEventSaveData(slot), EventSaveData()) << slot;
    }
    EXPECT_THROW((void)repository.LoadSaveData(7), std::out_of_range);
    EXPECT_THROW((void)repository.LoadEventSaveData(-1), std::out_of_range);
}

TEST(LoadRepository, KeepsCopiesNeverTheCallersRecords) {
    LoadRepository repository;
    vt::SlotTable table{{2, {MidGameSlot(), MidEventSnapshot()}}};
    repository.Construct(table);
    // Changed after Construct, so the stored name stays "Kana" only if the repository took its own
    // copy of the table.
    table[2].first.PlayersName = "Changed";
    table[2].second.IsFaded = false;
    EXPECT_EQ(repository.LoadSaveData(2).PlayersName, "Kana");

    SaveData data = MidGameSlot();
    EventSaveData snapshot = MidEventSnapshot();
    repository.SetDataSlot(3, data);
    repository.SetEventDataSlot(3, snapshot);
    data.Hp = 1;
    // Grows a nested list instead of replacing it, which would expose a copy that still shared its
    // inner vectors with the caller.
    data.EventList[0].push_back(EventKey::EMPTY);
    snapshot.ImageEffects.clear();
    EXPECT_EQ(repository.LoadSaveData(3), MidGameSlot());
    EXPECT_EQ(repository.LoadEventSaveData(3), MidEventSnapshot());
}

TEST(LoadRepository, FieldReadsWrapTheSlotsValuesInTheirTypes) {
    LoadRepository repository;
    repository.Construct({{1, {MidGameSlot(), MidEventSnapshot()}}});

    EXPECT_EQ(repository.LoadPlayersName(1).Name(), "Kana");
    EXPECT_EQ(repository.LoadGameField(1), vt::GameField(SceneName::Cafeteria));
    EXPECT_EQ(repository.LoadCoordinate(1), vt::Coordinate(3.5f, -2.25f));
    EXPECT_EQ(repository.LoadDirection(1), vt::Direction(vt::Direction::Type::Left));
    EXPECT_EQ(repository.LoadGameDate(1), vt::GameDate(4));
    EXPECT_EQ(repository.LoadGameTime(1), vt::GameTime(18, 45));
    // The stored 1200 is read as 1000, while the maximum of 100 in the same slot does not lower
    // it: the limit belongs to the value type and not to the slot's own MaxHp.
    EXPECT_EQ(repository.LoadHp(1), vt::Hp(1000));
    EXPECT_EQ(repository.LoadMaxHp(1), vt::Hp(100));
    EXPECT_EQ(repository.LoadEventList(1), MidGameSlot().EventList);
    EXPECT_EQ(repository.LoadEndingCharacterList(1),
              std::vector<CharacterEnum>{CharacterEnum::Hotei});
    EXPECT_EQ(repository.LoadWeathers(1), MidGameSlot().Weather);
    EXPECT_EQ(repository.LoadInterest(1), MidGameSlot().Interests);
    EXPECT_EQ(repository.LoadCharacterOverride(1, CharacterEnum::Ebisu),
              vt::OverrideSceneInfo(SceneName::Deck, vt::OverrideSceneExpired::Day));
    // The slot holds an override for Ebisu alone. Asking for another character throws instead of
    // answering some default, so callers need to know that an override exists.
    EXPECT_THROW((void)repository.LoadCharacterOverride(1, CharacterEnum::Jurojin),
                 std::out_of_range);
    EXPECT_EQ(repository.LoadDateTime(1), vt::MakeLocalDateTime(2024, 2, 29, 13, 5, 9));
    EXPECT_EQ(repository.LoadBaseScene(1), SceneName::Event);

    EXPECT_EQ(repository.LoadEventScenes(1), MidEventSnapshot().CharacterScenes);
    // The read wraps each raw pair in a Coordinate, so the map cannot be compared with the
    // snapshot's directly. One entry and the size are checked instead; the size rules out extra
    // characters.
    const auto positions = repository.LoadEventPositions(1);
    EXPECT_EQ(positions.at(CharacterEnum::Daikoku), vt::Coordinate(1.5f, 2.0f));
    EXPECT_EQ(positions.size(), MidEventSnapshot().CharacterPositions.size());
    EXPECT_EQ(repository.LoadEventDirections(1), MidEventSnapshot().CharacterDirections);
    EXPECT_EQ(repository.LoadCurrentEvent(1), EventKey::D_CHUSAN);
    EXPECT_TRUE(repository.LoadIsFaded(1));
    // The outer parentheses keep the comma inside the braces from being taken as a separator of
    // macro arguments.
    EXPECT_EQ(repository.LoadEventCameraPosition(1), (vt::engine::Vector2{4.0f, 5.0f}));
    EXPECT_EQ(repository.LoadImageEffects(1), std::vector<vt::ImageEffect>{vt::ImageEffect::Blur});
    EXPECT_EQ(repository.LoadEffectIntensities(1), std::vector<float>{0.75f});
    EXPECT_EQ(repository.LoadEffectOptions(1), std::vector<std::string>{"#FFFFFF"});
    EXPECT_EQ(repository.LoadIncrementDateCount(1), 2);
}

TEST(LoadRepository, AnEmptySlotReadsAsTheFreshRecordsValues) {
    LoadRepository repository;
    // An empty table still counts as constructed, so slot 5 answers default values where a
    // repository without Construct would throw.
    repository.Construct({});
    EXPECT_EQ(repository.LoadDateTime(5), vt::MakeLocalDateTime(1, 1, 1, 0, 0, 0));
    EXPECT_EQ(repository.LoadPlayersName(5).Name(), vt::PlayersName::DefaultName());
    EXPECT_EQ(repository.LoadCurrentEvent(5), EventKey::EMPTY);
    EXPECT_EQ(repository.LoadBaseScene(5), SceneName::Daily);
}

TEST(LoadRepository, StoredValuesOutOfTheirRangeFailTheirRead) {
    SaveData data;
    // Construct accepts the bad value as it is; the failure comes only when the field is read as a
    // Coordinate.
    data.Coordinate = {-1001.0f, 0.0f};
    EventSaveData snapshot;
    // Only y is out of range here, and this one entry makes the read of the whole position map
    // fail.
    snapshot.CharacterPositions[CharacterEnum::Hotei] = {0.0f, -5000.0f};
    LoadRepository repository;
    repository.Construct({{0, {data, snapshot}}});
    EXPECT_THROW((void)repository.LoadCoordinate(0), std::out_of_range);
    EXPECT_THROW((void)repository.LoadEventPositions(0), std::out_of_range);
}

TEST(LoadRepository, SaveTimesAreReadInTheirOneLayout) {
    struct Case {
        const char* text;
        // No value means that the text must be refused.
        std::optional<vt::LocalDateTime> time;
    };
    // Three valid times, two of them at the ends of the year range, then texts that each break one
    // rule. "+0:00:00" keeps the full length of 19 characters, so checking the length is not
    // enough: a sign must not pass where a digit belongs.
    const Case cases[] = {
        {"2024-02-29 13:05:09", vt::MakeLocalDateTime(2024, 2, 29, 13, 5, 9)},
        {"0001-01-01 00:00:00", vt::MakeLocalDateTime(1, 1, 1, 0, 0, 0)},
        {"9999-12-31 23:59:59", vt::MakeLocalDateTime(9999, 12, 31, 23, 59, 59)},
        {"2023-02-29 13:05:09", std::nullopt},  // no leap day that year
        {"2024-13-01 00:00:00", std::nullopt},
        {"2024-01-01 24:00:00", std::nullopt},
        {"2024-01-01 12:60:00", std::nullopt},
        {"0000-01-01 00:00:00", std::nullopt},
        {"2024-1-01 00:00:00", std::nullopt},
        {"2024-01-01T00:00:00", std::nullopt},
        {"2024-01-01 00:00:00 ", std::nullopt},
        {"2024-01-01 +0:00:00", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(vt::ParseSaveDateTime(c.text), c.time) << c.text;
    }
}

TEST(LoadRepository, AnUnreadableSaveTimeCountsAsTheOldestWithAWarning) {
    SaveData data;
    data.DateTime = "yesterday";
    LoadRepository repository;
    repository.Construct({{4, {data, EventSaveData()}}});
    // The fallback is the same moment that an empty slot reads as, and the read does not throw as
    // it does for a position out of range.
    EXPECT_EQ(repository.LoadDateTime(4), vt::MakeLocalDateTime(1, 1, 1, 0, 0, 0));
    const auto entries = vt::log::RecentEntries();
    // Has to stop the test here, because back() on an empty list is undefined. The warning is
    // expected as the newest entry, so nothing that logs may be put between the read and this
    // check.
    ASSERT_FALSE(entries.empty());
    EXPECT_EQ(entries.back().severity, vt::log::Severity::Warning);
    EXPECT_NE(entries.back().message.find("yesterday"), std::string::npos);
}
