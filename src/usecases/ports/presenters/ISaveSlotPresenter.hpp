#pragma once
// The slot cards of the save and load screens.

#include <cstdint>
#include <string>
#include <vector>

#include "domain/EventSaveData.hpp"
#include "domain/SaveData.hpp"
#include "usecases/ports/PortTypes.hpp"

namespace vt {

class ISaveSlotPresenter {
public:
    virtual ~ISaveSlotPresenter() = default;
    // Fills every slot view (`eventInfos[i]` is the caption of slot i); marks
    // the newest of slots 3 to 5.
    virtual void SetData(const SlotTable& data, const std::vector<std::string>& eventInfos) = 0;
    // Shows a freshly saved record in its slot view; for slots 3 to 5 it
    // becomes the newest.
    virtual void SetDataSlot(const SaveData& saveData, std::int32_t slot) = 0;
    // Shows the event caption in the slot view.
    virtual void SetEventDataSlot(const EventSaveData& saveData, const std::string& eventInfo,
                                  std::int32_t slot) = 0;
};

}  // namespace vt
