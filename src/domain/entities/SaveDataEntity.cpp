/*
 * Turns a stored slot into the live save mirror and copies one mirror over another. The slot
 * constructor first takes every value from the record and only then fills the gaps, so what the
 * slot holds wins over a fresh value. The Fresh functions serve both paths: the header uses them
 * as the starting values of a new game, and the constructor uses them as the source for missing
 * keys.
 */
#include "domain/entities/SaveDataEntity.hpp"

#include <string_view>

#include "domain/SaveData.hpp"
#include "log/Log.hpp"

namespace vt {

namespace {

// Adds the fresh entry for every key the stored map lacks; entries it has are
// kept as they are. Answers how many were added.
template <typename Map>
int FillMissing(Map& stored, const Map& fresh) {
    int added = 0;
    for (const auto& [key, value] : fresh) {
        // try_emplace leaves an existing entry untouched and reports true only for an insertion,
        // so five stored interests out of seven give 2.
        added += stored.try_emplace(key, value).second ? 1 : 0;
    }
    return added;
}

void WarnFilled(int added, std::string_view what) {
    if (added > 0) {
        log::Warning("Save record lacked {} {}; using fresh values for them", added, what);
    }
}

}  // namespace

std::map<std::int32_t, Weather::Type> SaveDataEntity::FreshWeatherHistory() {
    std::map<std::int32_t, Weather::Type> history;
    // Both ends are included, so the key for the weather after the last month gets an entry too.
    for (std::int32_t month = GameDate::MinMonthValue; month <= GameDate::MaxMonthValue; ++month) {
        history.emplace(month, Weather::Type::Sunny);
    }
    return history;
}

std::vector<std::vector<vt::EventKey>> SaveDataEntity::FreshExecutedEventMap() {
    // One empty list per month, so indices 0 to MonthCount - 1 are valid before any event is done.
    return std::vector<std::vector<vt::EventKey>>(GameDate::MonthCount);
}

std::map<CharacterEnum, std::int32_t> SaveDataEntity::FreshInterests() {
    std::map<CharacterEnum, std::int32_t> interests;
    for (const auto& member : EnumMembers<CharacterEnum>()) {
        // The player has no interest in themselves, but does get an entry among the overrides
        // below.
        if (member.value != CharacterEnum::Player) {
            interests.emplace(member.value, 0);
        }
    }
    return interests;
}

std::map<CharacterEnum, OverrideSceneInfo> SaveDataEntity::FreshCharactersOverride() {
    std::map<CharacterEnum, OverrideSceneInfo> overrides;
    for (const auto& member : EnumMembers<CharacterEnum>()) {
        overrides.emplace(member.value,
                          OverrideSceneInfo(SceneName::Common, OverrideSceneExpired::Disabled));
    }
    return overrides;
}

SaveDataEntity::SaveDataEntity() = default;

SaveDataEntity::SaveDataEntity(const SaveData& saveData, const vt::EventSaveData& eventSaveData)
    : EventSaveData(vt::EventSaveData::Copy(eventSaveData)) {
    const SaveData copy = SaveData::Copy(saveData);
    PlayersNameString = copy.PlayersName;
    GameFieldEnum = copy.SceneName;
    Coordinate = copy.Coordinate;
    Direction = copy.Direction;
    Month = copy.Month;
    Hour = copy.Hour;
    Minute = copy.Minute;
    Hp = copy.Hp;
    MaxHp = copy.MaxHp;
    WeatherHistory = copy.Weather;
    // Exactly twelve days: nothing may index a missing month.
    if (copy.EventList.size() < static_cast<std::size_t>(GameDate::MonthCount)) {
        // Counted on the raw list: nine stored days warn of three.
        WarnFilled(GameDate::MonthCount - static_cast<int>(copy.EventList.size()),
                   "days of events");
    }
    ExecutedEventMap = copy.EventListByMonth();
    EndingCharacterList = copy.EndingCharacterList;
    Interests = copy.Interests;
    CharactersOverride = copy.CharacterOverride;
    LatestDish = copy.LatestDish;
    LatestMealDate = copy.LatestMealDate;

    // Must follow the assignments above, which replace the whole maps and would wipe out anything
    // filled in earlier.
    WarnFilled(FillMissing(WeatherHistory, FreshWeatherHistory()), "months of weather");
    WarnFilled(FillMissing(Interests, FreshInterests()), "interests");
    WarnFilled(FillMissing(CharactersOverride, FreshCharactersOverride()), "overrides");
}

void SaveDataEntity::Reload(const IReloadable* instance) {
    const auto* other = SourceAs<SaveDataEntity>(instance);
    if (other == nullptr || other == this) {
        return;
    }
    // A field added to the class must be added here too, or it keeps the previous game's value
    // after a load or reset.
    PlayersNameString = other->PlayersNameString;
    GameFieldEnum = other->GameFieldEnum;
    Coordinate = other->Coordinate;
    Direction = other->Direction;
    Month = other->Month;
    Hour = other->Hour;
    Minute = other->Minute;
    Hp = other->Hp;
    MaxHp = other->MaxHp;
    WeatherHistory = other->WeatherHistory;
    ExecutedEventMap = other->ExecutedEventMap;
    EndingCharacterList = other->EndingCharacterList;
    Interests = other->Interests;
    CharactersOverride = other->CharactersOverride;
    LatestDish = other->LatestDish;
    LatestMealDate = other->LatestMealDate;
    // The qualifier is needed because inside the class the plain name means the member, not the
    // type.
    EventSaveData = vt::EventSaveData::Copy(other->EventSaveData);
}

}  // namespace vt
