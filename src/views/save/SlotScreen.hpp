#pragma once
// What the save and the load screens share: the screen as a view of the view
// manager and its six slot cards as buttons, both set in the scene. `Open`
// shows the screen with its show animation; the close button's `OnClose`
// starts the screen's own close (`CloseAsync`), during which no card takes a
// tap.

#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/ComponentHandle.hpp"
#include "engine/core/ComponentType.hpp"
#include "tasks/Task.hpp"
#include "ui/views/UiView.hpp"
#include "ui/widgets/Button.hpp"

namespace vt {

class SlotScreen : public engine::Component {
public:
    void OnClose() { CloseAsync().Forget(); }
    // What OnClose starts; completes once the screen has gone.
    virtual tasks::Task<> CloseAsync() = 0;

protected:
    void ShowScreen();
    // Hides the screen; completes once it has gone (or the screen is destroyed).
    tasks::Task<> HideScreenAsync();
    // Every card from list position `from` on takes taps or not.
    void SetSlotsInteractable(bool interactable, std::size_t from = 0);

    // The scene names the screen and its cards by the fields given; the
    // screen's `Open` and `OnClose` are its handlers.
    template <class T>
    static void DescribeSlotScreen(engine::ComponentType<T>& type, std::string screenField, std::string slotsField) {
        type.Field(std::move(screenField), static_cast<engine::ComponentHandle<ui::UiView> T::*>(&T::_screen))
            .Field(std::move(slotsField),
                   static_cast<std::vector<engine::ComponentHandle<ui::Button>> T::*>(&T::_slots))
            .template Handler<&T::Open>("Open")
            .template Handler<&T::OnClose>("OnClose");
    }

    engine::ComponentHandle<ui::UiView> _screen;
    std::vector<engine::ComponentHandle<ui::Button>> _slots;
};

}  // namespace vt
