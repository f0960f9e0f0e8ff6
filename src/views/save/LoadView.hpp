#pragma once
// The load screen: six slot cards as buttons, and the advert buttons that
// guard automatic slots. While it closes (its close button's OnClose) no card
// takes a tap; once it has gone every card is interactable again and each
// advert button is as interactable as it was before the close (an advert that
// loaded meanwhile is not lost, a spent one not revived).

#include <vector>

#include "adapters/presenters/save/ILoadView.hpp"
#include "views/save/SlotScreen.hpp"

namespace vt {

class LoadView final : public SlotScreen, public ILoadView {
public:
    void Open() override { ShowScreen(); }
    tasks::Task<> CloseAsync() override;

    static void Describe(engine::ComponentType<LoadView>& type);

private:
    std::vector<engine::ComponentHandle<ui::Button>> _adButtons;
};

}  // namespace vt
