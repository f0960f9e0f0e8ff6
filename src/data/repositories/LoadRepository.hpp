#pragma once
// The six save slots in memory for the whole run. The start-up fetch fills them
// once from the merged device and cloud slots, every save hands in a copy of
// what it wrote, and the load flow and the slot screens read single values of a
// slot, each wrapped in its value type. It touches no file and no cloud store.
//
// Every slot holds a record of its own, never one shared with a caller. The two
// whole-record reads answer the stored records themselves (read-only, valid
// until the slot is next written); a caller that keeps one copies it.
//
// Reads fail with std::out_of_range for a slot outside 0 to 5, and for every
// slot before `Construct` has run: callers wait for `IsReady` first.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "usecases/ports/repositories/ILoadRepository.hpp"

namespace vt {

class LoadRepository final : public ILoadRepository {
public:
    static constexpr std::int32_t SlotCount = 6;

    bool IsReady() const override { return _isReady; }
    // Copies slots 0 to 5 of `data` (a freshly made record for a slot it lacks)
    // and replaces every slot; other slot numbers are ignored.
    void Construct(const SlotTable& data) override;
    void SetDataSlot(std::int32_t slot, const SaveData& data) override;
    void SetEventDataSlot(std::int32_t slot, const EventSaveData& eventSaveData) override;

    const SaveData& LoadSaveData(std::int32_t slot) const override;
    const EventSaveData& LoadEventSaveData(std::int32_t slot) const override;

    // The value types apply their own rules: a name outside 1 to 7 characters
    // becomes the default name, HP clamps, months and times wrap, and a stored
    // position out of the floor's range is an error.
    PlayersName LoadPlayersName(std::int32_t slot) const override;
    GameField LoadGameField(std::int32_t slot) const override;
    vt::Coordinate LoadCoordinate(std::int32_t slot) const override;
    vt::Direction LoadDirection(std::int32_t slot) const override;
    GameDate LoadGameDate(std::int32_t slot) const override;
    GameTime LoadGameTime(std::int32_t slot) const override;
    vt::Hp LoadHp(std::int32_t slot) const override;
    vt::Hp LoadMaxHp(std::int32_t slot) const override;
    std::vector<std::vector<EventKey>> LoadEventList(std::int32_t slot) const override;
    std::vector<CharacterEnum> LoadEndingCharacterList(std::int32_t slot) const override;
    std::map<std::int32_t, vt::Weather::Type> LoadWeathers(std::int32_t slot) const override;
    std::map<CharacterEnum, std::int32_t> LoadInterest(std::int32_t slot) const override;
    // Fails with std::out_of_range for a character without an entry.
    OverrideSceneInfo LoadCharacterOverride(std::int32_t slot,
                                            CharacterEnum character) const override;
    // `DateTime` in the layout "yyyy-MM-dd HH:mm:ss". A text that is no such
    // time (a damaged or hand-edited save) is logged and answers the fresh
    // record's time, 0001-01-01 00:00:00, the oldest there is: a slot saved in an
    // event then restarts its scenario instead of failing to load.
    LocalDateTime LoadDateTime(std::int32_t slot) const override;

    std::map<CharacterEnum, SceneName> LoadEventScenes(std::int32_t slot) const override;
    // A new map on every call.
    std::map<CharacterEnum, vt::Coordinate> LoadEventPositions(std::int32_t slot) const override;
    std::map<CharacterEnum, vt::Direction::Type> LoadEventDirections(
        std::int32_t slot) const override;
    EventKey LoadCurrentEvent(std::int32_t slot) const override;
    bool LoadIsFaded(std::int32_t slot) const override;
    engine::Vector2 LoadEventCameraPosition(std::int32_t slot) const override;
    SceneName LoadBaseScene(std::int32_t slot) const override;
    std::vector<ImageEffect> LoadImageEffects(std::int32_t slot) const override;
    std::vector<float> LoadEffectIntensities(std::int32_t slot) const override;
    std::vector<std::string> LoadEffectOptions(std::int32_t slot) const override;
    std::int32_t LoadIncrementDateCount(std::int32_t slot) const override;

private:
    template <typename Record>
    const Record& Find(const std::map<std::int32_t, Record>& map, std::int32_t slot) const;

    bool _isReady = false;
    std::map<std::int32_t, SaveData> _map;
    std::map<std::int32_t, EventSaveData> _eventMap;
};

}  // namespace vt
