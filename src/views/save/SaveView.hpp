#pragma once
// The save screen: six slot cards as buttons. The player saves only into the
// manual slots; so closing it (its close button's OnClose) leaves the cards of
// the three automatic slots non-interactable and gives the manual ones back
// once the screen has gone.

#include <vector>

#include "adapters/presenters/save/ISaveView.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/ComponentHandle.hpp"
#include "engine/core/ComponentType.hpp"
#include "tasks/Task.hpp"

namespace vt::ui {
class Button;
class UiView;
}  // namespace vt::ui

namespace vt {

class SaveView final : public engine::Component, public ISaveView {
public:
    // The first automatic slots on the screen; the cards after them are the player's.
    static constexpr std::size_t AutomaticSlots = 3;

    void Open() override;
    void OnClose();
    // What OnClose starts; completes once the screen has gone.
    tasks::Task<> CloseAsync();

    static void Describe(engine::ComponentType<SaveView>& type);

private:
    engine::ComponentHandle<ui::UiView> _saveUiView;
    std::vector<engine::ComponentHandle<ui::Button>> _saveSlots;
};

}  // namespace vt
