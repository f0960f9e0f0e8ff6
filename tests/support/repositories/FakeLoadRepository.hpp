#pragma once
// A recording fake of the six save slots in memory. It keeps the slots as the
// real one does (a copy of each record handed to it, fresh records for a slot
// never given) and reads every field out of them the way the real one reads
// them, so a test fills whole records and the rules read them field by field.
// The writes are recorded.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "support/FakeCalls.hpp"
#include "usecases/ports/repositories/ILoadRepository.hpp"

namespace vt::fakes {

class FakeLoadRepository final : public ILoadRepository {
public:
    static constexpr std::int32_t SlotCount = 6;

    // The six slots, fresh until the test or `Construct` fills them.
    SlotTable Slots;
    // Whether `Construct` ran (or the test says it did).
    bool Ready = false;
    CallLog<SlotTable> ConstructCalls;
    CallLog<std::int32_t, SaveData> SetDataSlotCalls;
    CallLog<std::int32_t, EventSaveData> SetEventDataSlotCalls;

    FakeLoadRepository();

    bool IsReady() const override { return Ready; }
    void Construct(const SlotTable& data) override;
    void SetDataSlot(std::int32_t slot, const SaveData& data) override;
    void SetEventDataSlot(std::int32_t slot, const EventSaveData& eventSaveData) override;

    const SaveData& LoadSaveData(std::int32_t slot) const override;
    const EventSaveData& LoadEventSaveData(std::int32_t slot) const override;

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
    OverrideSceneInfo LoadCharacterOverride(std::int32_t slot,
                                            CharacterEnum character) const override;
    // `DateTime` in the layout "yyyy-MM-dd HH:mm:ss"; an invalid-argument error
    // for any other text.
    LocalDateTime LoadDateTime(std::int32_t slot) const override;

    std::map<CharacterEnum, SceneName> LoadEventScenes(std::int32_t slot) const override;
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
    SlotRecords& SlotAt(std::int32_t slot);
    const SlotRecords& SlotAt(std::int32_t slot) const;
};

}  // namespace vt::fakes
