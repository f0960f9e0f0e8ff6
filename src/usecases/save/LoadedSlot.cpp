/*
 * Copies one save slot into a `LoadedSlot` through the load repository's readers, with no
 * suspension point, so a save flow on the same thread cannot slip in between two fields.
 * Unreadable overrides and save times are replaced by fixed values; an exception from another
 * reader goes to the caller and no `LoadedSlot` results.
 */
#include "usecases/save/LoadedSlot.hpp"

#include <exception>
#include <stdexcept>

#include "domain/EnumTraits.hpp"
#include "log/Log.hpp"
#include "usecases/ports/repositories/ILoadRepository.hpp"

namespace vt {

namespace {

// The result has an entry for each requested character, whatever the slot holds. `SetLoadedData`
// relies on this when it calls `Overrides.at(character)` for the characters `LoadAsync` asked for.
std::map<CharacterEnum, OverrideSceneInfo> ReadOverrides(
    const ILoadRepository& repository, std::int32_t slot,
    const std::vector<CharacterEnum>& characters) {
    std::map<CharacterEnum, OverrideSceneInfo> overrides;
    for (const CharacterEnum character : characters) {
        try {
            // Only `std::out_of_range` counts as a missing override; another exception leaves this
            // function and fails the load.
            overrides.emplace(character, repository.LoadCharacterOverride(slot, character));
        } catch (const std::out_of_range& error) {
            // An old or damaged save: the character is not pinned anywhere.
            log::Warning("Save slot {} has no forced room for {} ({}); none is set", slot,
                         EnumName(character), error.what());
            // The failed read threw before anything was inserted, so the key is still free and
            // this `emplace` takes effect.
            overrides.emplace(character,
                              OverrideSceneInfo(SceneName::Common, OverrideSceneExpired::Disabled));
        }
    }
    return overrides;
}

LocalDateTime ReadDateTime(const ILoadRepository& repository, std::int32_t slot) {
    try {
        return repository.LoadDateTime(slot);
    } catch (const std::exception& error) {
        log::Warning("Save slot {} has an unreadable save time ({}); its event restarts", slot,
                     error.what());
        return MakeLocalDateTime(1, 1, 1, 0, 0, 0);
    }
}

}  // namespace

LoadedSlot LoadedSlot::Read(const ILoadRepository& repository, std::int32_t slot,
                            const std::vector<CharacterEnum>& characters) {
    // Designated initialisers must keep the order in which `LoadedSlot` declares its members, and
    // they run in that order, so `LoadSaveData` is the first reader to meet a bad slot number.
    LoadedSlot loaded{
        .Slot = slot,
        .Record = SaveData::Copy(repository.LoadSaveData(slot)),
        .EventRecord = EventSaveData::Copy(repository.LoadEventSaveData(slot)),
        .BaseScene = repository.LoadBaseScene(slot),
        .PlayersName = repository.LoadPlayersName(slot),
        .GameField = repository.LoadGameField(slot),
        .Coordinate = repository.LoadCoordinate(slot),
        .Direction = repository.LoadDirection(slot),
        .Date = repository.LoadGameDate(slot),
        .Time = repository.LoadGameTime(slot),
        .CurrentHp = repository.LoadHp(slot),
        .MaxHp = repository.LoadMaxHp(slot),
        .EventList = repository.LoadEventList(slot),
        .EndingCharacterList = repository.LoadEndingCharacterList(slot),
        .Weathers = repository.LoadWeathers(slot),
        .Interests = repository.LoadInterest(slot),
        .Overrides = ReadOverrides(repository, slot, characters),
        .IncrementDateCount = repository.LoadIncrementDateCount(slot),
        .CurrentEvent = repository.LoadCurrentEvent(slot),
        .EventScenes = repository.LoadEventScenes(slot),
        .EventPositions = repository.LoadEventPositions(slot),
        .EventDirections = repository.LoadEventDirections(slot),
        .IsFaded = repository.LoadIsFaded(slot),
        .CameraPosition = repository.LoadEventCameraPosition(slot),
        .ImageEffects = repository.LoadImageEffects(slot),
        .EffectIntensities = repository.LoadEffectIntensities(slot),
        .EffectOptions = repository.LoadEffectOptions(slot),
        .DateTime = {},
    };
    // Only an in-event load needs the save time: the scenario engine's own save
    // is resumed only when it was made within seconds of it.
    if (loaded.IsInEvent()) {
        // Filled in afterwards because `IsInEvent` needs `BaseScene` and `CurrentEvent` already
        // read; a free-play slot keeps the default value.
        loaded.DateTime = ReadDateTime(repository, slot);
    }
    return loaded;
}

}  // namespace vt
