/*
 * Passes slot records and event captions on to the cards, matching them by the card's slot number
 * and not by position, so several cards can show one slot. Filling all cards first picks the
 * newest slot from the whole table and then walks table and cards together. A single save needs no
 * such comparison: the slot number alone decides the mark. In both paths the record goes to a card
 * before its caption, because a new record makes the card forget the caption it had.
 */
#include "adapters/presenters/save/SaveSlotPresenter.hpp"

#include <cstddef>

#include "log/Log.hpp"

namespace vt {

std::optional<std::int32_t> SaveSlotPresenter::NewestSlot(const SlotTable& data) {
    std::optional<std::int32_t> newest;
    std::optional<LocalDateTime> newestTime;
    // In ascending slot order, so only a strictly later time displaces the
    // slot found first.
    for (const auto& [slot, records] : data) {
        if (slot < FirstManualSlot) {
            continue;
        }
        const std::optional<LocalDateTime> time = ParseSaveDateTime(records.first.DateTime);
        // With slot 3 unreadable and slots 4 and 5 both saved at 10:00, slot 3 is taken because
        // nothing was found yet, slot 4 displaces it because `newestTime` is still empty, and slot
        // 5 is not strictly later, so the answer is 4.
        if (!newest || (time && (!newestTime || *time > *newestTime))) {
            newest = slot;
            newestTime = time;
        }
    }
    return newest;
}

void SaveSlotPresenter::SetData(const SlotTable& data, const std::vector<std::string>& eventInfos) {
    const std::optional<std::int32_t> newest = NewestSlot(data);
    for (const auto& [slot, records] : data) {
        const auto& [saveData, eventSaveData] = records;
        for (const auto& view : _slotViews) {
            if (view->Id() != slot) {
                continue;
            }
            // An empty `newest` equals no slot number, so without a player's save no card is
            // marked.
            view->SetSaveData(saveData, newest == slot);
            if (saveData.BaseScene != SceneName::Event) {
                continue;
            }
            const auto index = static_cast<std::size_t>(view->Id());
            // Captions are indexed by slot number: slot 4 needs a list of at least five entries.
            if (view->Id() < 0 || index >= eventInfos.size()) {
                log::Warning("SaveSlotPresenter: no event caption for slot {}; it is shown without",
                             slot);
                view->SetEventSaveData(eventSaveData, std::string());
                continue;
            }
            view->SetEventSaveData(eventSaveData, eventInfos[index]);
        }
    }
}

void SaveSlotPresenter::SetDataSlot(const SaveData& saveData, std::int32_t slot) {
    const bool manual = slot >= FirstManualSlot;
    for (const auto& view : _slotViews) {
        if (view->Id() == slot) {
            // A save into slot 4 marks the cards of slot 4 and clears the others; one into slot 1
            // passes false and touches no other card.
            view->SetSaveData(saveData, manual);
        } else if (manual) {
            view->RemoveNew();
        }
    }
}

// Call it after `SetDataSlot` for the same slot; the other way round the caption would be lost.
void SaveSlotPresenter::SetEventDataSlot(const EventSaveData& saveData,
                                         const std::string& eventInfo, std::int32_t slot) {
    for (const auto& view : _slotViews) {
        if (view->Id() == slot) {
            view->SetEventSaveData(saveData, eventInfo);
        }
    }
}

}  // namespace vt
