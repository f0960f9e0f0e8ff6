/*
 * Checks the records that hold a saved game, a running event and the system settings. A
 * default-built record stands for "nothing saved", so the tests fix its values, then change one
 * field at a time to prove that each takes part in the comparison. Others cover the Copy
 * functions, which must share no lists or maps with their source, and the repair of incomplete
 * event snapshots, which reports what it fills in through warnings.
 */
#include <gtest/gtest.h>

#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "domain/EventSaveData.hpp"
#include "domain/SaveData.hpp"
#include "domain/SystemData.hpp"
#include "log/Log.hpp"

namespace vt {
namespace {

// A filled record shared by several tests. They rely on its shape: three day lists with the middle
// one empty and two events in the last, and an interest of 40 for Daikoku.
SaveData SampleSave() {
    return SaveData("ann", SceneName::Deck, {1.5f, -2}, Direction::Type::Left, 3, 14, 7, 80, 100,
                    {{EventKey::G_OPENING}, {}, {EventKey::D_CHUSAN, EventKey::D_FUZAI}},
                    {CharacterEnum::Benten}, {{0, Weather::Type::Sunny}, {1, Weather::Type::Rainy}},
                    {{CharacterEnum::Daikoku, 40}},
                    {{CharacterEnum::Hotei, {SceneName::Archive, OverrideSceneExpired::Day}}},
                    Dish::Lunch, GameDate::Yayoi, SceneName::Event, "2024-03-05 14:07:09");
}

TEST(SaveData, AFreshRecordIsTheEmptySlot) {
    const SaveData fresh;
    EXPECT_EQ(fresh, SaveData());
    EXPECT_TRUE(fresh.IsEmpty());
    EXPECT_EQ(fresh.DateTime, "0001-01-01 00:00:00");
    // The two scene fields start out differently: BaseScene at Daily, SceneName at Common.
    EXPECT_EQ(fresh.BaseScene, SceneName::Daily);
    EXPECT_EQ(fresh.LatestMealDate, GameDate::Mutsuki);
    EXPECT_EQ(fresh.LatestDish, Dish::Breakfast);
    EXPECT_EQ(fresh.SceneName, SceneName::Common);
    EXPECT_TRUE(fresh.EventList.empty());
    EXPECT_FALSE(SampleSave().IsEmpty());
}

TEST(SaveData, ChangingAnyOneFieldMakesItDiffer) {
    // One change per field, each applied to a fresh record. A field added to SaveData needs a row
    // here, or leaving it out of the comparison would go unnoticed. Some changes are deliberately
    // slight: an interest of 0 or a default override still adds a map key, and that alone must
    // count.
    const std::vector<std::pair<const char*, std::function<void(SaveData&)>>> changes = {
        {"PlayersName", [](SaveData& d) { d.PlayersName = "a"; }},
        {"SceneName", [](SaveData& d) { d.SceneName = SceneName::Deck; }},
        {"Coordinate", [](SaveData& d) { d.Coordinate.x = 0.000001f; }},  // exact, no tolerance
        {"Direction", [](SaveData& d) { d.Direction = Direction::Type::Front; }},
        {"Month", [](SaveData& d) { d.Month = 1; }},
        {"Hour", [](SaveData& d) { d.Hour = 1; }},
        {"Minute", [](SaveData& d) { d.Minute = 1; }},
        {"Hp", [](SaveData& d) { d.Hp = 1; }},
        {"MaxHp", [](SaveData& d) { d.MaxHp = 1; }},
        {"EventList", [](SaveData& d) { d.EventList.emplace_back(); }},  // one empty day list
        {"EndingCharacterList",
         [](SaveData& d) { d.EndingCharacterList.push_back(CharacterEnum::Ebisu); }},
        {"Weather", [](SaveData& d) { d.Weather[0] = Weather::Type::Sunny; }},
        {"Interests", [](SaveData& d) { d.Interests[CharacterEnum::Ebisu] = 0; }},
        {"CharacterOverride", [](SaveData& d) { d.CharacterOverride[CharacterEnum::Ebisu] = {}; }},
        {"LatestDish", [](SaveData& d) { d.LatestDish = Dish::Dinner; }},
        {"LatestMealDate", [](SaveData& d) { d.LatestMealDate = GameDate::Kisaragi; }},
        {"BaseScene", [](SaveData& d) { d.BaseScene = SceneName::Event; }},
        {"DateTime", [](SaveData& d) { d.DateTime = "2024-03-05 14:07:09"; }},
    };
    for (const auto& [field, change] : changes) {
        // Built anew for every row, so a difference can come only from the field under test.
        SaveData changed;
        change(changed);
        EXPECT_NE(changed, SaveData()) << field;
        EXPECT_FALSE(changed.IsEmpty()) << field;
    }
}

TEST(SaveData, WithoutADateTimeTheCurrentLocalTimeIsRecorded) {
    std::tm local{};
    // std::tm counts years from 1900 and months from 0, so 124 and 2 stand for March 2024. The
    // month, day, minute and second have one digit here and must come out padded to two.
    local.tm_year = 2024 - 1900;
    local.tm_mon = 2;
    local.tm_mday = 5;
    local.tm_hour = 14;
    local.tm_min = 7;
    local.tm_sec = 9;
    EXPECT_EQ(SaveData::FormatDateTime(local), "2024-03-05 14:07:09");

    // Passing nullopt as the date makes the constructor read the clock. The result changes from
    // run to run, so only its shape can be matched.
    const SaveData saved("ann", SceneName::Deck, {}, Direction::Type::Front, 0, 6, 0, 100, 100, {},
                         {}, {}, {}, {}, Dish::Breakfast, GameDate::Mutsuki, SceneName::Daily,
                         std::nullopt);
    EXPECT_TRUE(
        std::regex_match(saved.DateTime, std::regex(R"(\d{4}-\d{2}-\d{2} \d{2}:\d{2}:\d{2})")))
        << saved.DateTime;
    // The date of a fresh record has the same shape and would pass the pattern, so it is ruled out
    // separately.
    EXPECT_NE(saved.DateTime, SaveData::FreshDateTime);
    EXPECT_EQ(SampleSave().DateTime, "2024-03-05 14:07:09");
}

TEST(SaveData, CopiesShareNothingWithTheOriginal) {
    SaveData original = SampleSave();
    SaveData copy = SaveData::Copy(original);
    EXPECT_EQ(copy, original);
    // Changes go both ways, first to an inner list of the original and then to a map of the copy,
    // so sharing at either level would show up.
    original.EventList[1].push_back(EventKey::E_TSURUMONO);
    EXPECT_TRUE(copy.EventList[1].empty());
    copy.Interests[CharacterEnum::Daikoku] = 99;
    EXPECT_EQ(original.Interests.at(CharacterEnum::Daikoku), 40);
    EXPECT_NE(copy, original);
}

TEST(SaveData, DayListsForTwelveMonths) {
    SaveData short_ = SampleSave();
    // The record has three lists, and the result is filled up to twelve with empty ones while the
    // existing lists keep their index.
    const auto months = short_.EventListByMonth();
    ASSERT_EQ(months.size(), 12u);
    EXPECT_EQ(months[2], (std::vector<EventKey>{EventKey::D_CHUSAN, EventKey::D_FUZAI}));
    EXPECT_TRUE(months[11].empty());
    SaveData long_;
    // Two lists more than there are months: the surplus is cut off, not returned.
    long_.EventList.resize(14, {EventKey::G_OPENING});
    EXPECT_EQ(long_.EventListByMonth().size(), 12u);
}

TEST(EventSaveData, AFreshSnapshotPlacesTheWholeCastAndNoCamera) {
    const EventSaveData fresh;
    // Seven characters have a scene, a position and a facing. Animations has an eighth entry
    // because the player has an animation but none of the other three.
    EXPECT_EQ(fresh.CharacterScenes.size(), 7u);
    EXPECT_EQ(fresh.CharacterPositions.size(), 7u);
    EXPECT_EQ(fresh.CharacterDirections.size(), 7u);
    EXPECT_EQ(fresh.Animations.size(), 8u);
    // The maps are sorted by key, so first and last entry together pin the range of characters,
    // with the player sorting before the seven.
    EXPECT_EQ(fresh.CharacterScenes.begin()->first, CharacterEnum::Daikoku);
    EXPECT_EQ(fresh.CharacterScenes.rbegin()->first, CharacterEnum::Jurojin);
    EXPECT_EQ(fresh.Animations.begin()->first, CharacterEnum::Player);
    // This position marks "no camera set", as the next check shows. It is a power of two and so
    // exact in a float, which makes comparing with == dependable.
    EXPECT_EQ(fresh.CameraPosition, (engine::Vector2{-2147483648.0f, -2147483648.0f}));
    EXPECT_FALSE(fresh.HasCameraPosition());
    EXPECT_FALSE(fresh.DescribesEvent());
    EXPECT_EQ(fresh, EventSaveData());
}

TEST(EventSaveData, TheFullConstructorKeepsTheCastAndFillsInMissingCharacters) {
    std::map<CharacterEnum, SceneName> scenes = EventSaveData::FreshCharacterScenes();
    scenes[CharacterEnum::Benten] = SceneName::Deck;
    scenes[CharacterEnum::Player] = SceneName::Archive;  // not one of the seven: dropped
    scenes.erase(CharacterEnum::Jurojin);
    // The warnings are written while the constructor runs, so the capture has to exist before the
    // snapshot is built.
    log::Capture capture;
    // The three empty maps are positions, facings and animations; each is filled completely with
    // its fresh values. The scenes map is merged instead: Benten's given scene stays, and Jurojin
    // gets the fresh one.
    const EventSaveData snapshot(EventKey::D_CHUSAN, scenes, {}, {}, {}, {ImageEffect::Blur},
                                 {0.5f}, {"x"}, true, {1, 2}, 2);
    EXPECT_EQ(snapshot.CharacterScenes.size(), 7u);
    EXPECT_EQ(snapshot.CharacterScenes.at(CharacterEnum::Benten), SceneName::Deck);
    EXPECT_EQ(snapshot.CharacterScenes.at(CharacterEnum::Jurojin), SceneName::Common);
    EXPECT_EQ(snapshot.CharacterScenes.count(CharacterEnum::Player), 0u);
    EXPECT_EQ(snapshot.CharacterPositions, EventSaveData::FreshCharacterPositions());
    EXPECT_EQ(snapshot.Animations, EventSaveData::FreshAnimations());
    EXPECT_TRUE(snapshot.DescribesEvent());
    EXPECT_TRUE(snapshot.HasCameraPosition());
    // One warning per missing entry: Jurojin's scene, 7 positions, 7 facings, 8 animations.
    EXPECT_EQ(capture.Count(log::Severity::Warning, "Event snapshot lacks"), 23);
}

TEST(EventSaveData, CopyIsDeepAndCompletesADamagedSnapshot) {
    EventSaveData original(EventKey::D_CHUSAN, EventSaveData::FreshCharacterScenes(),
                           EventSaveData::FreshCharacterPositions(),
                           EventSaveData::FreshCharacterDirections(),
                           EventSaveData::FreshAnimations(), {ImageEffect::Bloom}, {0.25f},
                           {"soft"}, false, {3, 4}, 1);
    EventSaveData copy = EventSaveData::Copy(original);
    EXPECT_EQ(copy, original);
    // One list and one map entry are changed in the original after copying; the copy must keep its
    // single effect and the old position.
    original.ImageEffects.push_back(ImageEffect::Color);
    original.CharacterPositions[CharacterEnum::Ebisu] = {5, 5};
    EXPECT_EQ(copy.ImageEffects.size(), 1u);
    EXPECT_EQ(copy.CharacterPositions.at(CharacterEnum::Ebisu), (engine::Vector2{0, 0}));

    EventSaveData damaged;
    // Removing the entry directly gets past the constructor, leaving a snapshot that only Copy can
    // complete. It restores the fresh animation, so the result equals a fresh snapshot, with one
    // warning naming the character.
    damaged.Animations.erase(CharacterEnum::Player);
    log::Capture capture;
    EXPECT_EQ(EventSaveData::Copy(damaged), EventSaveData());
    EXPECT_EQ(capture.Count(log::Severity::Warning, "Player"), 1);
}

TEST(EventSaveData, ChangingAnyFieldMakesItDiffer) {
    // The characters used already have entries in a fresh snapshot, so these rows change a value
    // rather than add a key. The list rows append None, 0 or an empty text, because a list with a
    // neutral element must still differ from an empty one.
    const std::vector<std::pair<const char*, std::function<void(EventSaveData&)>>> changes = {
        {"EventKey", [](EventSaveData& d) { d.EventKey = EventKey::G_OPENING; }},
        {"CharacterScenes",
         [](EventSaveData& d) { d.CharacterScenes[CharacterEnum::Hotei] = SceneName::Deck; }},
        {"CharacterPositions",
         [](EventSaveData& d) { d.CharacterPositions[CharacterEnum::Hotei].y = 1; }},
        {"CharacterDirections",
         [](EventSaveData& d) {
             d.CharacterDirections[CharacterEnum::Hotei] = Direction::Type::Back;
         }},
        {"Animations",
         [](EventSaveData& d) { d.Animations[CharacterEnum::Player] = AnimationType::Fishing; }},
        {"ImageEffects", [](EventSaveData& d) { d.ImageEffects.push_back(ImageEffect::None); }},
        {"EffectIntensities", [](EventSaveData& d) { d.EffectIntensities.push_back(0); }},
        {"EffectOptions", [](EventSaveData& d) { d.EffectOptions.emplace_back(); }},
        {"IsFaded", [](EventSaveData& d) { d.IsFaded = true; }},
        {"CameraPosition", [](EventSaveData& d) { d.CameraPosition.x = 0; }},
        {"IncrementedDateCount", [](EventSaveData& d) { d.IncrementedDateCount = 1; }},
    };
    for (const auto& [field, change] : changes) {
        EventSaveData changed;
        change(changed);
        EXPECT_NE(changed, EventSaveData()) << field;
    }
}

TEST(SystemData, FreshAndGivenRecords) {
    const SystemData fresh;
    EXPECT_EQ(fresh.BgmVolume, 0.5f);
    EXPECT_EQ(fresh.SeVolume, 0.5f);
    EXPECT_TRUE(fresh.IsEmpty());
    // Leaving out the lists gives empty ones, so a record with the fresh name and volumes equals a
    // fresh record.
    const SystemData withoutLists("", 0.5f, 0.5f);
    EXPECT_TRUE(withoutLists.EventList.empty());
    EXPECT_TRUE(withoutLists.EndingList.empty());
    EXPECT_EQ(withoutLists, fresh);
    // Each line departs from the fresh record in a single argument, the last two in the event list
    // and the ending list.
    EXPECT_NE(SystemData("", 0.5f, 0.6f), fresh);
    EXPECT_NE(SystemData("ann", 0.5f, 0.5f), fresh);
    EXPECT_NE(SystemData("", 0.5f, 0.5f, {EventKey::G_OPENING}), fresh);
    EXPECT_NE(SystemData("", 0.5f, 0.5f, {}, {EventKey::D_NORENWAKE}), fresh);

    SystemData original("ann", 0.2f, 0.8f, {EventKey::G_OPENING});
    SystemData copy = SystemData::Copy(original);
    // Changing the original's list after copying must not reach the copy.
    original.EventList.push_back(EventKey::D_CHUSAN);
    EXPECT_EQ(copy.EventList.size(), 1u);
}

}  // namespace
}  // namespace vt
