#pragma once
// One save slot's card as the save or the load screen shows it. Every slot
// number has a card on each screen.
//
// The card remembers the last record and event caption it was given, so that
// `ResetDisplay` can draw them again in another language (month, room and
// weather names follow the language).

#include <cstdint>
#include <string>

#include "domain/EventSaveData.hpp"
#include "domain/SaveData.hpp"

namespace vt {

class ISlotView {
public:
    virtual ~ISlotView() = default;
    // The slot number (0 to 5) the card shows.
    virtual std::int32_t Id() const = 0;
    // Shows the slot's record, with the "new" mark when `isNew` and without it
    // otherwise; an empty record leaves the card as it is. Forgets the event
    // caption shown before.
    virtual void SetSaveData(const SaveData& saveData, bool isNew) = 0;
    // Hides the "new" mark for good (a later `ResetDisplay` keeps it hidden).
    virtual void RemoveNew() = 0;
    // Adds the caption of the event the slot was saved in; an empty record or
    // one without an event leaves the card as it is.
    virtual void SetEventSaveData(const EventSaveData& saveData, const std::string& eventInfo) = 0;
    // Draws the remembered record and caption again.
    virtual void ResetDisplay() = 0;
};

}  // namespace vt
