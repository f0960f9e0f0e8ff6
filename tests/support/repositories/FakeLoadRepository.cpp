/*
 * Holds a SaveData and an EventSaveData for each slot and answers the readers from them. Writes
 * are logged first and then copied into the slot; reads go through LoadSaveData or
 * LoadEventSaveData, which both end in SlotAt, so an unknown slot fails the same way everywhere.
 * Value objects are built from the stored fields at each call, so a changed record shows at the
 * next read. Construct sets Ready, but no reader here checks it.
 */
#include "support/repositories/FakeLoadRepository.hpp"

#include <stdexcept>

namespace vt::fakes {

FakeLoadRepository::FakeLoadRepository() {
    // Creates the keys 0 to 5, so SlotAt finds each of them even before Construct has run.
    for (std::int32_t slot = 0; slot < SlotCount; ++slot) {
        Slots.emplace(slot, SlotRecords());
    }
}

// Replaces all the slots: one that is absent from the given table is reset, not left as it was.
// With data for slot 2 only, slots 0, 1, 3, 4 and 5 become fresh. A key outside 0 to 5 appears in
// the recorded call but is stored nowhere.
void FakeLoadRepository::Construct(const SlotTable& data) {
    ConstructCalls.Record(data);
    for (std::int32_t slot = 0; slot < SlotCount; ++slot) {
        const auto given = data.find(slot);
        Slots[slot] = given == data.end() ? SlotRecords()
                                          : SlotRecords(SaveData::Copy(given->second.first),
                                                        EventSaveData::Copy(given->second.second));
    }
    Ready = true;
}

// The call is logged before the slot is looked up, so a write to an unknown slot still leaves an
// entry and then throws. The slot's event record stays as it was.
void FakeLoadRepository::SetDataSlot(std::int32_t slot, const SaveData& data) {
    SetDataSlotCalls.Record(slot, data);
    SlotAt(slot).first = SaveData::Copy(data);
}

// Touches only the event half of the slot, so this and SetDataSlot can run in either order without
// undoing each other.
void FakeLoadRepository::SetEventDataSlot(std::int32_t slot, const EventSaveData& eventSaveData) {
    SetEventDataSlotCalls.Record(slot, eventSaveData);
    SlotAt(slot).second = EventSaveData::Copy(eventSaveData);
}

// The reference points into the slot itself, so a later SetDataSlot or Construct changes what the
// caller sees through it.
const SaveData& FakeLoadRepository::LoadSaveData(std::int32_t slot) const {
    return SlotAt(slot).first;
}

const EventSaveData& FakeLoadRepository::LoadEventSaveData(std::int32_t slot) const {
    return SlotAt(slot).second;
}

PlayersName FakeLoadRepository::LoadPlayersName(std::int32_t slot) const {
    return PlayersName(LoadSaveData(slot).PlayersName);
}

// The room is built from the record's SceneName; LoadBaseScene reads a separate field.
GameField FakeLoadRepository::LoadGameField(std::int32_t slot) const {
    return GameField(LoadSaveData(slot).SceneName);
}

vt::Coordinate FakeLoadRepository::LoadCoordinate(std::int32_t slot) const {
    return vt::Coordinate(LoadSaveData(slot).Coordinate);
}

vt::Direction FakeLoadRepository::LoadDirection(std::int32_t slot) const {
    return vt::Direction(LoadSaveData(slot).Direction);
}

GameDate FakeLoadRepository::LoadGameDate(std::int32_t slot) const {
    return GameDate(LoadSaveData(slot).Month);
}

GameTime FakeLoadRepository::LoadGameTime(std::int32_t slot) const {
    const SaveData& data = LoadSaveData(slot);
    return GameTime(data.Hour, data.Minute);
}

vt::Hp FakeLoadRepository::LoadHp(std::int32_t slot) const {
    return vt::Hp(LoadSaveData(slot).Hp);
}

vt::Hp FakeLoadRepository::LoadMaxHp(std::int32_t slot) const {
    return vt::Hp(LoadSaveData(slot).MaxHp);
}

std::vector<std::vector<EventKey>> FakeLoadRepository::LoadEventList(std::int32_t slot) const {
    return LoadSaveData(slot).EventList;
}

std::vector<CharacterEnum> FakeLoadRepository::LoadEndingCharacterList(std::int32_t slot) const {
    return LoadSaveData(slot).EndingCharacterList;
}

std::map<std::int32_t, vt::Weather::Type> FakeLoadRepository::LoadWeathers(
    std::int32_t slot) const {
    return LoadSaveData(slot).Weather;
}

std::map<CharacterEnum, std::int32_t> FakeLoadRepository::LoadInterest(std::int32_t slot) const {
    return LoadSaveData(slot).Interests;
}

// The slot is checked first and the character second. Both failures are out_of_range, so only the
// message tells them apart.
OverrideSceneInfo FakeLoadRepository::LoadCharacterOverride(std::int32_t slot,
                                                            CharacterEnum character) const {
    const auto& overrides = LoadSaveData(slot).CharacterOverride;
    const auto found = overrides.find(character);
    if (found == overrides.end()) {
        throw std::out_of_range("slot " + std::to_string(slot) + " has no override of " +
                                EnumName(character));
    }
    return found->second;
}

LocalDateTime FakeLoadRepository::LoadDateTime(std::int32_t slot) const {
    const std::string& text = LoadSaveData(slot).DateTime;
    if (const std::optional<LocalDateTime> time = ParseSaveDateTime(text)) {
        return *time;
    }
    throw std::invalid_argument("not a save time: " + text);
}

std::map<CharacterEnum, SceneName> FakeLoadRepository::LoadEventScenes(std::int32_t slot) const {
    return LoadEventSaveData(slot).CharacterScenes;
}

// Scenes and directions are returned as stored, but positions have to be converted one by one, so
// a new map is built at each call; it is empty when the record has no positions.
std::map<CharacterEnum, vt::Coordinate> FakeLoadRepository::LoadEventPositions(
    std::int32_t slot) const {
    std::map<CharacterEnum, vt::Coordinate> positions;
    for (const auto& [character, position] : LoadEventSaveData(slot).CharacterPositions) {
        positions.emplace(character, vt::Coordinate(position));
    }
    return positions;
}

std::map<CharacterEnum, vt::Direction::Type> FakeLoadRepository::LoadEventDirections(
    std::int32_t slot) const {
    return LoadEventSaveData(slot).CharacterDirections;
}

EventKey FakeLoadRepository::LoadCurrentEvent(std::int32_t slot) const {
    return LoadEventSaveData(slot).EventKey;
}

bool FakeLoadRepository::LoadIsFaded(std::int32_t slot) const {
    return LoadEventSaveData(slot).IsFaded;
}

engine::Vector2 FakeLoadRepository::LoadEventCameraPosition(std::int32_t slot) const {
    return LoadEventSaveData(slot).CameraPosition;
}

// Unlike the readers around it, this one takes its value from SaveData, so SetDataSlot changes it
// and SetEventDataSlot does not.
SceneName FakeLoadRepository::LoadBaseScene(std::int32_t slot) const {
    return LoadSaveData(slot).BaseScene;
}

std::vector<ImageEffect> FakeLoadRepository::LoadImageEffects(std::int32_t slot) const {
    return LoadEventSaveData(slot).ImageEffects;
}

std::vector<float> FakeLoadRepository::LoadEffectIntensities(std::int32_t slot) const {
    return LoadEventSaveData(slot).EffectIntensities;
}

std::vector<std::string> FakeLoadRepository::LoadEffectOptions(std::int32_t slot) const {
    return LoadEventSaveData(slot).EffectOptions;
}

std::int32_t FakeLoadRepository::LoadIncrementDateCount(std::int32_t slot) const {
    return LoadEventSaveData(slot).IncrementedDateCount;
}

// Uses find because operator[] would quietly add the missing slot: with the six slots of the
// constructor, asking for 6 throws instead of giving fresh records.
SlotRecords& FakeLoadRepository::SlotAt(std::int32_t slot) {
    const auto found = Slots.find(slot);
    if (found == Slots.end()) {
        throw std::out_of_range("no save slot " + std::to_string(slot));
    }
    return found->second;
}

const SlotRecords& FakeLoadRepository::SlotAt(std::int32_t slot) const {
    const auto found = Slots.find(slot);
    if (found == Slots.end()) {
        throw std::out_of_range("no save slot " + std::to_string(slot));
    }
    return found->second;
}

}  // namespace vt::fakes
