#pragma once
// The save screen: six slot cards as buttons. The player saves only into the
// manual slots; so closing it (its close button's OnClose) leaves the cards of
// the three automatic slots non-interactable and gives the manual ones back
// once the screen has gone.

#include "adapters/presenters/save/ISaveView.hpp"
#include "views/save/SlotScreen.hpp"

namespace vt {

class SaveView final : public SlotScreen, public ISaveView {
public:
    // The first automatic slots on the screen; the cards after them are the player's.
    static constexpr std::size_t AutomaticSlots = 3;

    void Open() override { ShowScreen(); }
    tasks::Task<> CloseAsync() override;

    static void Describe(engine::ComponentType<SaveView>& type);
};

}  // namespace vt
