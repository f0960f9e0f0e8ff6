/*
 * Records what the slot cards are told to display, with separate logs for filling the whole table
 * and for updating a single card. The logs do not feed each other: a single-slot update leaves the
 * table recorded by SetData as it was.
 */
#pragma once
// A recording fake of the slot cards.

#include <cstdint>
#include <string>
#include <vector>

#include "support/FakeCalls.hpp"
#include "usecases/ports/presenters/ISaveSlotPresenter.hpp"

namespace vt::fakes {

class FakeSaveSlotPresenter final : public ISaveSlotPresenter {
public:
    CallLog<SlotTable, std::vector<std::string>> SetDataCalls;
    CallLog<SaveData, std::int32_t> SetDataSlotCalls;
    // The slot comes last, after the event text, and is not range-checked here.
    CallLog<EventSaveData, std::string, std::int32_t> SetEventDataSlotCalls;

    void SetData(const SlotTable& data, const std::vector<std::string>& eventInfos) override {
        SetDataCalls.Record(data, eventInfos);
    }
    void SetDataSlot(const SaveData& saveData, std::int32_t slot) override {
        SetDataSlotCalls.Record(saveData, slot);
    }
    void SetEventDataSlot(const EventSaveData& saveData, const std::string& eventInfo,
                          std::int32_t slot) override {
        SetEventDataSlotCalls.Record(saveData, eventInfo, slot);
    }
};

}  // namespace vt::fakes
