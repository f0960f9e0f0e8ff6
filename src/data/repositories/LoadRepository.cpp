/*
 * Keeps two records per save slot, the general SaveData and the EventSaveData, in two maps with
 * the slot number as key. Construct fills both and marks the repository ready; the two setters
 * later replace one record of one slot. The single-value readers all go through LoadSaveData or
 * LoadEventSaveData, and these through Find, so a missing slot fails in the same way everywhere.
 */
#include "data/repositories/LoadRepository.hpp"

#include <fmt/format.h>

#include <chrono>
#include <stdexcept>

#include "domain/EnumTraits.hpp"
#include "log/Log.hpp"

namespace vt {
namespace {}  // namespace

// Both maps are built aside and moved in at the end, so an exception while copying leaves the old
// slots and the ready flag untouched. With data for slot 2 alone, slots 0, 1, 3, 4 and 5 get fresh
// records.
void LoadRepository::Construct(const SlotTable& data) {
    std::map<std::int32_t, SaveData> map;
    std::map<std::int32_t, EventSaveData> eventMap;
    for (std::int32_t slot = 0; slot < SlotCount; ++slot) {
        const auto given = data.find(slot);
        if (given == data.end()) {
            map.emplace(slot, SaveData());
            eventMap.emplace(slot, EventSaveData());
        } else {
            map.emplace(slot, SaveData::Copy(given->second.first));
            eventMap.emplace(slot, EventSaveData::Copy(given->second.second));
        }
    }
    _map = std::move(map);
    _eventMap = std::move(eventMap);
    // Set last, once both maps are in place, because callers take it as leave to read.
    _isReady = true;
}

void LoadRepository::SetDataSlot(std::int32_t slot, const SaveData& data) {
    // The copy is made before the old record is overwritten, so passing in the slot's own stored
    // record works too. References from LoadSaveData for this slot then show the new values.
    _map.insert_or_assign(slot, SaveData::Copy(data));
}

void LoadRepository::SetEventDataSlot(std::int32_t slot, const EventSaveData& eventSaveData) {
    // Replaces the event half alone; the slot's SaveData stays as it was, so a full save needs
    // both setters.
    _eventMap.insert_or_assign(slot, EventSaveData::Copy(eventSaveData));
}

// Shared by both maps. The failure text tells a wrong slot number, such as 6 after Construct, from
// a read that came too early, such as slot 2 before it.
template <typename Record>
const Record& LoadRepository::Find(const std::map<std::int32_t, Record>& map,
                                   std::int32_t slot) const {
    const auto found = map.find(slot);
    if (found == map.end()) {
        throw std::out_of_range(
            _isReady ? fmt::format("There is no save slot {}.", slot)
                     : fmt::format("Save slot {} was read before the slots were fetched.", slot));
    }
    return found->second;
}

const SaveData& LoadRepository::LoadSaveData(std::int32_t slot) const {
    return Find(_map, slot);
}

const EventSaveData& LoadRepository::LoadEventSaveData(std::int32_t slot) const {
    return Find(_eventMap, slot);
}

PlayersName LoadRepository::LoadPlayersName(std::int32_t slot) const {
    // Wrapped on reading, not on storing: the record keeps the raw text, and the name rules apply
    // to the answer alone.
    return PlayersName(LoadSaveData(slot).PlayersName);
}

GameField LoadRepository::LoadGameField(std::int32_t slot) const {
    return GameField(LoadSaveData(slot).SceneName);
}

vt::Coordinate LoadRepository::LoadCoordinate(std::int32_t slot) const {
    return vt::Coordinate(LoadSaveData(slot).Coordinate);
}

vt::Direction LoadRepository::LoadDirection(std::int32_t slot) const {
    return vt::Direction(LoadSaveData(slot).Direction);
}

GameDate LoadRepository::LoadGameDate(std::int32_t slot) const {
    // The month goes in as stored, without the subtraction of one that the event condition table
    // needs.
    return GameDate(LoadSaveData(slot).Month);
}

GameTime LoadRepository::LoadGameTime(std::int32_t slot) const {
    const SaveData& data = LoadSaveData(slot);
    return GameTime(data.Hour, data.Minute);
}

vt::Hp LoadRepository::LoadHp(std::int32_t slot) const {
    return vt::Hp(LoadSaveData(slot).Hp);
}

vt::Hp LoadRepository::LoadMaxHp(std::int32_t slot) const {
    return vt::Hp(LoadSaveData(slot).MaxHp);
}

std::vector<std::vector<EventKey>> LoadRepository::LoadEventList(std::int32_t slot) const {
    // Returns a copy, inner lists included, so the caller may change it without touching the slot.
    return LoadSaveData(slot).EventList;
}

std::vector<CharacterEnum> LoadRepository::LoadEndingCharacterList(std::int32_t slot) const {
    return LoadSaveData(slot).EndingCharacterList;
}

std::map<std::int32_t, vt::Weather::Type> LoadRepository::LoadWeathers(std::int32_t slot) const {
    return LoadSaveData(slot).Weather;
}

std::map<CharacterEnum, std::int32_t> LoadRepository::LoadInterest(std::int32_t slot) const {
    return LoadSaveData(slot).Interests;
}

OverrideSceneInfo LoadRepository::LoadCharacterOverride(std::int32_t slot,
                                                        CharacterEnum character) const {
    // Bound by reference to avoid copying the whole map for one entry.
    const auto& overrides = LoadSaveData(slot).CharacterOverride;
    const auto found = overrides.find(character);
    // A missing character fails here instead of giving an empty override; the message names the
    // slot and the character.
    if (found == overrides.end()) {
        throw std::out_of_range(
            fmt::format("Save slot {} has no room override of {}.", slot, EnumName(character)));
    }
    return found->second;
}

LocalDateTime LoadRepository::LoadDateTime(std::int32_t slot) const {
    const std::string& text = LoadSaveData(slot).DateTime;
    if (const std::optional<LocalDateTime> parsed = ParseSaveDateTime(text)) {
        return *parsed;
    }
    log::Warning("Save slot {}: the save time \"{}\" is not in the form {}; it counts as {}.", slot,
                 text, SaveData::DateFormat, SaveData::FreshDateTime);
    // Parsed from the same constant that the warning names, so log and result agree. The constant
    // must itself fit the save format, or value() throws.
    return ParseSaveDateTime(SaveData::FreshDateTime).value();
}

std::map<CharacterEnum, SceneName> LoadRepository::LoadEventScenes(std::int32_t slot) const {
    return LoadEventSaveData(slot).CharacterScenes;
}

std::map<CharacterEnum, vt::Coordinate> LoadRepository::LoadEventPositions(
    std::int32_t slot) const {
    std::map<CharacterEnum, vt::Coordinate> positions;
    for (const auto& [character, position] : LoadEventSaveData(slot).CharacterPositions) {
        // One stored position that Coordinate rejects makes the whole call fail; no partial map is
        // returned.
        positions.emplace(character, vt::Coordinate(position));
    }
    return positions;
}

std::map<CharacterEnum, vt::Direction::Type> LoadRepository::LoadEventDirections(
    std::int32_t slot) const {
    // Handed on as the stored enum values, unlike LoadDirection, which wraps its value in
    // Direction.
    return LoadEventSaveData(slot).CharacterDirections;
}

EventKey LoadRepository::LoadCurrentEvent(std::int32_t slot) const {
    return LoadEventSaveData(slot).EventKey;
}

bool LoadRepository::LoadIsFaded(std::int32_t slot) const {
    return LoadEventSaveData(slot).IsFaded;
}

engine::Vector2 LoadRepository::LoadEventCameraPosition(std::int32_t slot) const {
    return LoadEventSaveData(slot).CameraPosition;
}

SceneName LoadRepository::LoadBaseScene(std::int32_t slot) const {
    // Comes from the general record, although the readers around it use the event record.
    return LoadSaveData(slot).BaseScene;
}

std::vector<ImageEffect> LoadRepository::LoadImageEffects(std::int32_t slot) const {
    // Effects, intensities and options are three separate lists, copied out as stored; their
    // lengths are not compared here.
    return LoadEventSaveData(slot).ImageEffects;
}

std::vector<float> LoadRepository::LoadEffectIntensities(std::int32_t slot) const {
    return LoadEventSaveData(slot).EffectIntensities;
}

std::vector<std::string> LoadRepository::LoadEffectOptions(std::int32_t slot) const {
    return LoadEventSaveData(slot).EffectOptions;
}

std::int32_t LoadRepository::LoadIncrementDateCount(std::int32_t slot) const {
    return LoadEventSaveData(slot).IncrementedDateCount;
}

}  // namespace vt
