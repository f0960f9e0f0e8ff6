#pragma once
// The live mirror of the running game's save record. The rules that own a
// value (movement, the clock, HP, weather, events, endings, relationships,
// overrides, meals, the event stage) write it here as it changes, and the save
// flow reads the whole mirror when a slot is written; the scenario-parameter
// push reads HP, interests, the month and the weather.
//
// The fields are public and written directly; the collections change in
// place. It has no streams. One shared instance lives for the whole run; a
// reset or a load replaces its contents through Reload. Main thread only.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "domain/Direction.hpp"
#include "domain/Enumerations.hpp"
#include "domain/EventKey.hpp"
#include "domain/EventSaveData.hpp"
#include "domain/GameDate.hpp"
#include "domain/IReloadable.hpp"
#include "domain/OverrideSceneInfo.hpp"
#include "domain/Weather.hpp"
#include "engine/Math.hpp"

namespace vt {

struct SaveData;

class SaveDataEntity final : public IReloadable {
public:
    static constexpr std::int32_t StartHp = 100;

    // The start of a new game.
    SaveDataEntity();
    // From a slot: a deep copy of the record and of the snapshot. What a stored
    // record lacks is filled in fresh (with a warning): the twelve days of
    // events, the weather of the twelve months, every character's interest and
    // every cast member's override; the snapshot is completed the same way.
    SaveDataEntity(const SaveData& saveData, const vt::EventSaveData& eventSaveData);

    // Takes every field of another mirror, the snapshot as a deep copy.
    void Reload(const IReloadable* instance) override;

    std::string PlayersNameString = "_______";
    SceneName GameFieldEnum = SceneName::Common;
    engine::Vector2 Coordinate{0, 0};
    vt::Direction::Type Direction = vt::Direction::Type::Empty;
    std::int32_t Month = 0;
    std::int32_t Hour = 0;
    std::int32_t Minute = 0;
    std::int32_t Hp = StartHp;
    std::int32_t MaxHp = StartHp;
    // The weather of each month; key 12 holds the weather after the last one.
    std::map<std::int32_t, Weather::Type> WeatherHistory = FreshWeatherHistory();
    // Per month index, the events done that day in order.
    std::vector<std::vector<vt::EventKey>> ExecutedEventMap = FreshExecutedEventMap();
    std::vector<CharacterEnum> EndingCharacterList;
    // The seven characters' interests.
    std::map<CharacterEnum, std::int32_t> Interests = FreshInterests();
    // Every cast member's forced room.
    std::map<CharacterEnum, OverrideSceneInfo> CharactersOverride = FreshCharactersOverride();
    vt::Dish LatestDish = vt::Dish::Breakfast;
    GameDate LatestMealDate = GameDate::Mutsuki;
    vt::EventSaveData EventSaveData;

    static std::map<std::int32_t, Weather::Type> FreshWeatherHistory();
    static std::vector<std::vector<vt::EventKey>> FreshExecutedEventMap();
    static std::map<CharacterEnum, std::int32_t> FreshInterests();
    static std::map<CharacterEnum, OverrideSceneInfo> FreshCharactersOverride();
};

}  // namespace vt
