/*
 * Checks how SaveDataEntity mirrors a save slot in memory. It can start from new-game defaults or
 * from a SaveData record plus an EventSaveData snapshot, filling in whatever either one lacks and
 * logging warnings. Reload then overwrites one entity with another. Both paths must make deep
 * copies, so the tests change or destroy the source afterwards and look again.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "domain/SaveData.hpp"
#include "domain/entities/SaveDataEntity.hpp"
#include "log/Log.hpp"

namespace vt {
namespace {

SaveData SlotRecord() {
    // Incomplete on purpose: three of twelve months of events, three weather entries, two
    // interests and one override. Weather key 12 lies beyond the months 0 to 11. The later tests
    // expect what is missing to be filled in.
    return SaveData(
        "Mio", SceneName::Cafeteria, {1.5f, -2.0f}, Direction::Type::Left, 4, 9, 30, 70, 100,
        {{EventKey::G_OPENING}, {}, {EventKey::D_GOCHISO}}, {CharacterEnum::Hotei},
        {{0, Weather::Type::Rainy}, {1, Weather::Type::Snowy}, {12, Weather::Type::Rainy}},
        {{CharacterEnum::Daikoku, 40}, {CharacterEnum::Ebisu, 15}},
        {{CharacterEnum::Benten, OverrideSceneInfo(SceneName::Deck, OverrideSceneExpired::Day)}},
        Dish::Dinner, GameDate::Satsuki, SceneName::Daily, "2024-05-01 10:00:00");
}

TEST(SaveDataEntity, ANewGameStartsFromTheDefaults) {
    const SaveDataEntity entity;
    EXPECT_EQ(entity.PlayersNameString, "_______");
    EXPECT_EQ(entity.GameFieldEnum, SceneName::Common);
    EXPECT_EQ(entity.Hp, 100);
    EXPECT_EQ(entity.MaxHp, 100);
    ASSERT_EQ(entity.WeatherHistory.size(), 12u);
    EXPECT_EQ(entity.WeatherHistory.at(11), Weather::Type::Sunny);
    EXPECT_EQ(entity.ExecutedEventMap.size(), 12u);
    // Interests cover seven characters without Player, whereas the scene overrides below cover
    // eight, Player included.
    EXPECT_EQ(entity.Interests.size(), 7u);
    EXPECT_FALSE(entity.Interests.contains(CharacterEnum::Player));
    ASSERT_EQ(entity.CharactersOverride.size(), 8u);
    EXPECT_EQ(entity.CharactersOverride.at(CharacterEnum::Player),
              OverrideSceneInfo(SceneName::Common, OverrideSceneExpired::Disabled));
    EXPECT_EQ(entity.LatestDish, Dish::Breakfast);
    EXPECT_EQ(entity.EventSaveData, EventSaveData());
}

TEST(SaveDataEntity, ASlotIsCopiedAndWhatItLacksIsFilledIn) {
    log::Capture capture;
    SaveData record = SlotRecord();
    EventSaveData snapshot;
    snapshot.EventKey = EventKey::D_GOCHISO;
    snapshot.CharacterScenes.erase(CharacterEnum::Jurojin);  // a damaged snapshot

    SaveDataEntity entity(record, snapshot);
    EXPECT_EQ(entity.PlayersNameString, "Mio");
    EXPECT_EQ(entity.GameFieldEnum, SceneName::Cafeteria);
    EXPECT_EQ(entity.Coordinate, (engine::Vector2{1.5f, -2.0f}));
    EXPECT_EQ(entity.Direction, Direction::Type::Left);
    EXPECT_EQ(entity.Month, 4);
    EXPECT_EQ(entity.Hour, 9);
    EXPECT_EQ(entity.Minute, 30);
    EXPECT_EQ(entity.Hp, 70);
    EXPECT_EQ(entity.LatestDish, Dish::Dinner);
    EXPECT_EQ(entity.LatestMealDate, GameDate::Satsuki);
    EXPECT_EQ(entity.EndingCharacterList, std::vector<CharacterEnum>{CharacterEnum::Hotei});

    // Stored values are kept; the missing months, characters and cast are fresh.
    ASSERT_EQ(entity.ExecutedEventMap.size(), 12u);
    // The slot's lists are matched to months by position, so its third list lands at index 2 and
    // the nine absent months become empty.
    EXPECT_EQ(entity.ExecutedEventMap[2], std::vector<EventKey>{EventKey::D_GOCHISO});
    EXPECT_TRUE(entity.ExecutedEventMap[11].empty());
    EXPECT_EQ(entity.WeatherHistory.at(0), Weather::Type::Rainy);
    // Filling in adds missing months but removes nothing, so the extra key 12 survives.
    EXPECT_EQ(entity.WeatherHistory.at(12), Weather::Type::Rainy);
    EXPECT_EQ(entity.WeatherHistory.at(7), Weather::Type::Sunny);
    EXPECT_EQ(entity.Interests.at(CharacterEnum::Daikoku), 40);
    EXPECT_EQ(entity.Interests.at(CharacterEnum::Jurojin), 0);
    EXPECT_EQ(entity.CharactersOverride.at(CharacterEnum::Benten),
              OverrideSceneInfo(SceneName::Deck, OverrideSceneExpired::Day));
    EXPECT_EQ(entity.CharactersOverride.at(CharacterEnum::Hotei),
              OverrideSceneInfo(SceneName::Common, OverrideSceneExpired::Disabled));
    EXPECT_EQ(entity.EventSaveData.EventKey, EventKey::D_GOCHISO);
    // The erased Jurojin has been restored, which brings the cast back to seven.
    EXPECT_EQ(entity.EventSaveData.CharacterScenes.size(), 7u);
    // A lower bound, so the test does not depend on the exact number of messages.
    EXPECT_GE(capture.Count(log::Severity::Warning), 4);

    // Neither side changes the other afterwards.
    entity.ExecutedEventMap[0].push_back(EventKey::D_KURIYA);
    entity.Interests[CharacterEnum::Ebisu] = 99;
    entity.EventSaveData.CharacterScenes[CharacterEnum::Daikoku] = SceneName::Deck;
    record.Hp = 5;
    snapshot.EventKey = EventKey::EMPTY;
    EXPECT_EQ(record.EventList[0], std::vector<EventKey>{EventKey::G_OPENING});
    EXPECT_EQ(record.Interests.at(CharacterEnum::Ebisu), 15);
    EXPECT_EQ(snapshot.CharacterScenes.at(CharacterEnum::Daikoku), SceneName::Common);
    EXPECT_EQ(entity.Hp, 70);
    EXPECT_EQ(entity.EventSaveData.EventKey, EventKey::D_GOCHISO);
}

TEST(SaveDataEntity, ReloadTakesEveryFieldAndADeepCopyOfTheSnapshot) {
    SaveDataEntity mirror;
    // 12 differs from the default 100 and from the slot's 70, so it shows whether a reload took
    // place.
    mirror.Hp = 12;
    auto source = std::make_unique<SaveDataEntity>(SlotRecord(), EventSaveData());
    // Set on the source alone, so this field can reach the mirror just through Reload.
    source->EventSaveData.ImageEffects = {ImageEffect::Blur};

    mirror.Reload(nullptr);
    mirror.Reload(&mirror);
    EXPECT_EQ(mirror.Hp, 12);

    mirror.Reload(source.get());
    // Built by the same constructor from the same record, so the comparison includes the filled-in
    // months and characters.
    const SaveDataEntity expected(SlotRecord(), EventSaveData());
    EXPECT_EQ(mirror.PlayersNameString, "Mio");
    EXPECT_EQ(mirror.Hp, 70);
    EXPECT_EQ(mirror.WeatherHistory, expected.WeatherHistory);
    EXPECT_EQ(mirror.ExecutedEventMap, expected.ExecutedEventMap);
    EXPECT_EQ(mirror.Interests, expected.Interests);
    EXPECT_EQ(mirror.CharactersOverride, expected.CharactersOverride);
    EXPECT_EQ(mirror.LatestMealDate, GameDate::Satsuki);
    EXPECT_EQ(mirror.EventSaveData.ImageEffects, std::vector<ImageEffect>{ImageEffect::Blur});

    // If the list were shared, Bloom would appear in the mirror too. Destroying the source
    // afterwards also rules out a reference to it.
    source->EventSaveData.ImageEffects.push_back(ImageEffect::Bloom);
    source.reset();
    EXPECT_EQ(mirror.EventSaveData.ImageEffects, std::vector<ImageEffect>{ImageEffect::Blur});
}

}  // namespace
}  // namespace vt
