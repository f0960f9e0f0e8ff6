#pragma once
// Everything a load reads from one save slot, read at once when the load
// begins. The slots in memory hand out their stored records, which a save into
// the same slot replaces; saves and loads are not serialised, so a load that
// read field by field between its waits could mix two saves. Each load works
// on its own copy instead.

#include <cstdint>
#include <map>
#include <string>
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

class ILoadRepository;

struct LoadedSlot {
    // Reads the slot; the overrides of the given characters, none for one the
    // slot lacks (with a warning). Fails as the repository's readers fail (a
    // slot outside 0 to 5). An in-event slot whose
    // saved time cannot be read gets the time of an empty slot, with a warning:
    // the scenario engine's own save then never matches and the event restarts
    // from its beginning with the saved world state.
    static LoadedSlot Read(const ILoadRepository& repository, std::int32_t slot,
                           const std::vector<CharacterEnum>& characters);

    // Whether the slot resumes an event rather than free play: saved inside an
    // event, and naming the event.
    bool IsInEvent() const {
        return BaseScene == SceneName::Event && CurrentEvent != EventKey::EMPTY;
    }

    std::int32_t Slot = 0;
    SaveData Record;
    EventSaveData EventRecord;
    SceneName BaseScene = SceneName::Daily;

    vt::PlayersName PlayersName;
    vt::GameField GameField;
    vt::Coordinate Coordinate;
    vt::Direction Direction;
    GameDate Date;
    GameTime Time;
    Hp CurrentHp;
    Hp MaxHp;
    std::vector<std::vector<EventKey>> EventList;
    std::vector<CharacterEnum> EndingCharacterList;
    std::map<std::int32_t, Weather::Type> Weathers;
    std::map<CharacterEnum, std::int32_t> Interests;
    std::map<CharacterEnum, OverrideSceneInfo> Overrides;
    std::int32_t IncrementDateCount = 0;

    // The event stage.
    EventKey CurrentEvent = EventKey::EMPTY;
    std::map<CharacterEnum, SceneName> EventScenes;
    std::map<CharacterEnum, vt::Coordinate> EventPositions;
    std::map<CharacterEnum, vt::Direction::Type> EventDirections;
    bool IsFaded = false;
    engine::Vector2 CameraPosition;
    std::vector<ImageEffect> ImageEffects;
    std::vector<float> EffectIntensities;
    std::vector<std::string> EffectOptions;
    LocalDateTime DateTime;
};

}  // namespace vt
