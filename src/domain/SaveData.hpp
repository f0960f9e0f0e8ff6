#pragma once
// One save slot: where the player is, the date and time, HP, the events done on
// each day, the weather of each day, interests, forced rooms and the last meal.
//
// A plain record. It owns all its lists and maps, so a copy is a deep copy
// (`Copy` says so where the code means it). A record equal to a fresh one is an
// empty slot: the slot was never saved. A new game does not start from the
// fresh record; the save-data entity has the starting values.
//
// JSON: the keys are the field names below in declaration order. `Coordinate`
// is a 2-D vector ({"x", "y"}), not the `Coordinate` value; `Direction`,
// `SceneName`, `BaseScene`, `LatestDish`, the weather types and the characters
// are member names; `Weather` is keyed by the month index as decimal text;
// `LatestMealDate` is the month index (an integer).

#include <cstdint>
#include <ctime>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "domain/Direction.hpp"
#include "domain/Enumerations.hpp"
#include "domain/EventKey.hpp"
#include "domain/GameDate.hpp"
#include "domain/OverrideSceneInfo.hpp"
#include "domain/Weather.hpp"
#include "engine/Math.hpp"

namespace vt {

struct SaveData {
    // The layout of `DateTime`: four-digit year, then two-digit month, day,
    // 24-hour hour, minute and second.
    static constexpr std::string_view DateFormat = "yyyy-MM-dd HH:mm:ss";
    // `DateTime` of a fresh record: the smallest date in that layout.
    static constexpr std::string_view FreshDateTime = "0001-01-01 00:00:00";

    // The fresh record: the empty slot.
    SaveData() = default;

    // Every field in declaration order. Without a date-time text the current
    // local time is recorded, so a saved slot tells when it was saved.
    SaveData(std::string playersName, vt::SceneName sceneName, engine::Vector2 coordinate,
             vt::Direction::Type direction, std::int32_t month, std::int32_t hour,
             std::int32_t minute, std::int32_t hp, std::int32_t maxHp,
             std::vector<std::vector<vt::EventKey>> eventList,
             std::vector<vt::CharacterEnum> endingCharacterList,
             std::map<std::int32_t, vt::Weather::Type> weather,
             std::map<vt::CharacterEnum, std::int32_t> interests,
             std::map<vt::CharacterEnum, vt::OverrideSceneInfo> characterOverride,
             vt::Dish latestDish, vt::GameDate latestMealDate, vt::SceneName baseScene,
             std::optional<std::string> dateTime);

    // A deep copy: nothing is shared with the original.
    static SaveData Copy(const SaveData& original) { return original; }

    // Whether this is the empty slot (equal to a fresh record).
    bool IsEmpty() const { return *this == SaveData(); }

    // The day lists for exactly the twelve months: a stored record with fewer
    // gets empty lists for the missing months, extra lists are dropped.
    std::vector<std::vector<vt::EventKey>> EventListByMonth() const;

    // A local time in `DateFormat`.
    static std::string FormatDateTime(const std::tm& localTime);
    // The current local time in `DateFormat`.
    static std::string Now();

    // Field by field in declaration order: texts by bytes, the floor position
    // exactly, the day lists, lists and maps entry by entry in order.
    friend bool operator==(const SaveData&, const SaveData&) = default;

    std::string PlayersName;
    vt::SceneName SceneName = vt::SceneName::Common;
    engine::Vector2 Coordinate{0, 0};
    vt::Direction::Type Direction = vt::Direction::Type::Empty;
    std::int32_t Month = 0;
    std::int32_t Hour = 0;
    std::int32_t Minute = 0;
    std::int32_t Hp = 0;
    std::int32_t MaxHp = 0;
    // Per day (index = month index), the events done that day in order.
    std::vector<std::vector<vt::EventKey>> EventList;
    // The characters registered as ending candidates during play.
    std::vector<vt::CharacterEnum> EndingCharacterList;
    // The weather of each day, by month index.
    std::map<std::int32_t, vt::Weather::Type> Weather;
    // Each character's interest, 0 to 100.
    std::map<vt::CharacterEnum, std::int32_t> Interests;
    // Each character's forced room and when it ends.
    std::map<vt::CharacterEnum, vt::OverrideSceneInfo> CharacterOverride;
    vt::Dish LatestDish = vt::Dish::Breakfast;
    vt::GameDate LatestMealDate = vt::GameDate::Mutsuki;
    // `Daily` when saved in free play, `Event` when saved inside an event.
    vt::SceneName BaseScene = vt::SceneName::Daily;
    // The real local time of saving, in `DateFormat`.
    std::string DateTime = std::string(FreshDateTime);
};

}  // namespace vt
