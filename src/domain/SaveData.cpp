/*
 * Builds a filled save record, brings its event lists to a fixed month count and writes local
 * times as text. The constructor stamps the current time through `Now` when it is given none,
 * which also sets the record apart from a fresh one.
 */
#include "domain/SaveData.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

namespace vt {

SaveData::SaveData(std::string playersName, vt::SceneName sceneName, engine::Vector2 coordinate,
                   vt::Direction::Type direction, std::int32_t month, std::int32_t hour,
                   std::int32_t minute, std::int32_t hp, std::int32_t maxHp,
                   std::vector<std::vector<vt::EventKey>> eventList,
                   std::vector<vt::CharacterEnum> endingCharacterList,
                   std::map<std::int32_t, vt::Weather::Type> weather,
                   std::map<vt::CharacterEnum, std::int32_t> interests,
                   std::map<vt::CharacterEnum, vt::OverrideSceneInfo> characterOverride,
                   vt::Dish latestDish, vt::GameDate latestMealDate, vt::SceneName baseScene,
                   std::optional<std::string> dateTime)
    : PlayersName(std::move(playersName)),
      SceneName(sceneName),
      Coordinate(coordinate),
      Direction(direction),
      Month(month),
      Hour(hour),
      Minute(minute),
      Hp(hp),
      MaxHp(maxHp),
      EventList(std::move(eventList)),
      EndingCharacterList(std::move(endingCharacterList)),
      Weather(std::move(weather)),
      Interests(std::move(interests)),
      CharacterOverride(std::move(characterOverride)),
      LatestDish(latestDish),
      LatestMealDate(latestMealDate),
      BaseScene(baseScene),
      DateTime(dateTime ? std::move(*dateTime) : Now()) {}

// Works on a copy and leaves `EventList` as stored. With 3 stored lists, months 0 to 2 are filled
// and the rest stay empty; with 14, the last two are left out.
std::vector<std::vector<vt::EventKey>> SaveData::EventListByMonth() const {
    std::vector<std::vector<vt::EventKey>> months(GameDate::MonthCount);
    const auto kept = std::min(EventList.size(), months.size());
    std::copy_n(EventList.begin(), kept, months.begin());
    return months;
}

// `tm_year` counts from 1900 and `tm_mon` from 0, so 124 and 0 print as "2024-01". Zero padding
// gives the text a fixed width for four-digit years.
std::string SaveData::FormatDateTime(const std::tm& localTime) {
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", localTime.tm_year + 1900,
                       localTime.tm_mon + 1, localTime.tm_mday, localTime.tm_hour, localTime.tm_min,
                       localTime.tm_sec);
}

std::string SaveData::Now() {
    const std::time_t now = std::time(nullptr);
    std::tm localTime{};
    // Writes into the caller's own struct, unlike `localtime`, whose shared buffer a later call
    // may overwrite.
    localtime_r(&now, &localTime);
    return FormatDateTime(localTime);
}

}  // namespace vt
