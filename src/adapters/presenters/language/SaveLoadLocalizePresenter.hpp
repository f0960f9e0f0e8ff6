#pragma once
// The slot cards of the save and load screens after a language switch: each
// card draws its slot again, so months, rooms and weather read in the new
// language. The cards are those under the save screen's slot parent, then
// those under the load screen's, each in hierarchy order (inactive ones too),
// collected once before the first frame; a card added later is not redrawn.
//
// Bound in the Common scene; main thread only.

#include <memory>
#include <vector>

#include "adapters/presenters/save/ISlotView.hpp"
#include "usecases/ports/presenters/ISaveLoadLocalizePresenter.hpp"

namespace vt {

class SaveLoadLocalizePresenter final : public ISaveLoadLocalizePresenter {
public:
    SaveLoadLocalizePresenter(const std::vector<std::shared_ptr<ISlotView>>& saveSlots,
                              const std::vector<std::shared_ptr<ISlotView>>& loadSlots) {
        _slotViews.reserve(saveSlots.size() + loadSlots.size());
        _slotViews.insert(_slotViews.end(), saveSlots.begin(), saveSlots.end());
        _slotViews.insert(_slotViews.end(), loadSlots.begin(), loadSlots.end());
    }

    void SwitchLanguage() override {
        for (const auto& slot : _slotViews) {
            slot->ResetDisplay();
        }
    }

private:
    std::vector<std::shared_ptr<ISlotView>> _slotViews;
};

}  // namespace vt
