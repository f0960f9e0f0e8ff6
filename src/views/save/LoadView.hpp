#pragma once
// The load screen: six slot cards as buttons, and the advert buttons that
// guard automatic slots. While it closes (its close button's OnClose) no card
// takes a tap; once it has gone every card is interactable again and each
// advert button is as interactable as it was before the close (an advert that
// loaded meanwhile is not lost, a spent one not revived).

#include <vector>

#include "adapters/presenters/save/ILoadView.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/ComponentHandle.hpp"
#include "engine/core/ComponentType.hpp"
#include "tasks/Task.hpp"

namespace vt::ui {
class Button;
class UiView;
}  // namespace vt::ui

namespace vt {

class LoadView final : public engine::Component, public ILoadView {
public:
    void Open() override;
    void OnClose();
    // What OnClose starts; completes once the screen has gone.
    tasks::Task<> CloseAsync();

    static void Describe(engine::ComponentType<LoadView>& type);

private:
    engine::ComponentHandle<ui::UiView> _loadUiView;
    std::vector<engine::ComponentHandle<ui::Button>> _loadSlots;
    std::vector<engine::ComponentHandle<ui::Button>> _adButtons;
};

}  // namespace vt
