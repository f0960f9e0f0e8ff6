#pragma once
// The six save slots in memory, read field by field by the load flow and the
// slot screens. Not ready until `Construct` has run once (the start-up fetch of
// the slots).
//
// `LoadSaveData` and `LoadEventSaveData` answer the stored records themselves,
// read-only and valid until the slot is next written; a caller that keeps one
// copies it. Every reader fails for a slot outside 0 to 5.

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "domain/Coordinate.hpp"
#include "domain/Direction.hpp"
#include "domain/Enumerations.hpp"
#include "domain/EventKey.hpp"
#include "domain/EventSaveData.hpp"
#include "domain/GameDate.hpp"
#include "domain/GameField.hpp"
#include "domain/GameTime.hpp"
#include "domain/Hp.hpp"
#include "domain/OverrideSceneInfo.hpp"
#include "domain/PlayersName.hpp"
#include "domain/SaveData.hpp"
#include "domain/Weather.hpp"
#include "engine/Math.hpp"
#include "usecases/ports/PortTypes.hpp"

namespace vt {

class ILoadRepository {
public:
    virtual ~ILoadRepository() = default;
    // False until `Construct` ran.
    virtual bool IsReady() const = 0;
    // Stores a copy of each slot 0 to 5 (freshly made records for a missing slot).
    virtual void Construct(const SlotTable& data) = 0;
    // Stores a copy as the slot's record.
    virtual void SetDataSlot(std::int32_t slot, const SaveData& data) = 0;
    // Stores a copy as the slot's event snapshot.
    virtual void SetEventDataSlot(std::int32_t slot, const EventSaveData& eventSaveData) = 0;

    // The slot's record and event snapshot as stored.
    virtual const SaveData& LoadSaveData(std::int32_t slot) const = 0;
    virtual const EventSaveData& LoadEventSaveData(std::int32_t slot) const = 0;

    // From the slot's `SaveData`:
    // `PlayersName`.
    virtual PlayersName LoadPlayersName(std::int32_t slot) const = 0;
    // `SceneName`.
    virtual GameField LoadGameField(std::int32_t slot) const = 0;
    // `Coordinate`.
    virtual vt::Coordinate LoadCoordinate(std::int32_t slot) const = 0;
    // `Direction`.
    virtual vt::Direction LoadDirection(std::int32_t slot) const = 0;
    // `Month`.
    virtual GameDate LoadGameDate(std::int32_t slot) const = 0;
    // `Hour` and `Minute`.
    virtual GameTime LoadGameTime(std::int32_t slot) const = 0;
    // `Hp`.
    virtual vt::Hp LoadHp(std::int32_t slot) const = 0;
    // `MaxHp`.
    virtual vt::Hp LoadMaxHp(std::int32_t slot) const = 0;
    // `EventList`: list i holds the events done on month-day i.
    virtual std::vector<std::vector<EventKey>> LoadEventList(std::int32_t slot) const = 0;
    // `EndingCharacterList`.
    virtual std::vector<CharacterEnum> LoadEndingCharacterList(std::int32_t slot) const = 0;
    // `Weather`, by month index.
    virtual std::map<std::int32_t, vt::Weather::Type> LoadWeathers(std::int32_t slot) const = 0;
    // `Interests`.
    virtual std::map<CharacterEnum, std::int32_t> LoadInterest(std::int32_t slot) const = 0;
    // The character's entry of `CharacterOverride`.
    virtual OverrideSceneInfo LoadCharacterOverride(std::int32_t slot,
                                                    CharacterEnum character) const = 0;
    // `DateTime`, parsed.
    virtual LocalDateTime LoadDateTime(std::int32_t slot) const = 0;

    // From the slot's `EventSaveData`:
    // `CharacterScenes`.
    virtual std::map<CharacterEnum, SceneName> LoadEventScenes(std::int32_t slot) const = 0;
    // `CharacterPositions`, as coordinates.
    virtual std::map<CharacterEnum, vt::Coordinate> LoadEventPositions(std::int32_t slot) const = 0;
    // `CharacterDirections`.
    virtual std::map<CharacterEnum, vt::Direction::Type> LoadEventDirections(
        std::int32_t slot) const = 0;
    // `EventKey`.
    virtual EventKey LoadCurrentEvent(std::int32_t slot) const = 0;
    // `IsFaded`.
    virtual bool LoadIsFaded(std::int32_t slot) const = 0;
    // `CameraPosition`.
    virtual engine::Vector2 LoadEventCameraPosition(std::int32_t slot) const = 0;

    // From the slot's `SaveData` again: `BaseScene`.
    virtual SceneName LoadBaseScene(std::int32_t slot) const = 0;

    // From the slot's `EventSaveData`:
    // `ImageEffects`.
    virtual std::vector<ImageEffect> LoadImageEffects(std::int32_t slot) const = 0;
    // `EffectIntensities`.
    virtual std::vector<float> LoadEffectIntensities(std::int32_t slot) const = 0;
    // `EffectOptions`.
    virtual std::vector<std::string> LoadEffectOptions(std::int32_t slot) const = 0;
    // `IncrementedDateCount`.
    virtual std::int32_t LoadIncrementDateCount(std::int32_t slot) const = 0;
};

}  // namespace vt
