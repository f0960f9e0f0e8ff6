#pragma once
// The slot cards of the save and the load screens: what each of the six slots
// holds, the "new" mark on the newest of the player's own saves (slots 3 to
// 5), and the caption of the event a slot was saved in.
//
// The mark moves only when the cards are filled at start-up and at each save:
// a save into a player's slot is always the newest, and an automatic save
// (slots 0 to 2) leaves the mark where it is. Loading changes no card.
//
// Both screens hold a card for every slot, and every card of a slot gets the
// same calls, so the order of the cards does not matter. Bound in the
// `Common` scene; the cards remember what they show, the presenter nothing.

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <string>
#include <vector>

#include "adapters/presenters/save/ISlotView.hpp"
#include "usecases/ports/presenters/ISaveSlotPresenter.hpp"

namespace vt {

class SaveSlotPresenter final : public ISaveSlotPresenter {
public:
    // The first slot the player saves into by hand.
    static constexpr std::int32_t FirstManualSlot = 3;

    explicit SaveSlotPresenter(std::vector<std::shared_ptr<ISlotView>> slotViews)
        : _slotViews(std::move(slotViews)) {}

    void SetData(const SlotTable& data, const std::vector<std::string>& eventInfos) override;
    void SetDataSlot(const SaveData& saveData, std::int32_t slot) override;
    void SetEventDataSlot(const EventSaveData& saveData, const std::string& eventInfo,
                          std::int32_t slot) override;

    // The player's slot saved last: the latest save time among slots 3 to 5,
    // the lowest slot among equal times. A time that cannot be read ranks as
    // the oldest, so a damaged record never takes the mark from a sound one.
    // None when the table holds no player's slot.
    static std::optional<std::int32_t> NewestSlot(const SlotTable& data);

private:
    std::vector<std::shared_ptr<ISlotView>> _slotViews;
};

}  // namespace vt
