/*
 * Writes the time text unchanged into the Text on its own object, looked up at each call.
 */
#include "views/hud/ClockView.hpp"

#include "engine/core/GameObject.hpp"
#include "ui/widgets/Text.hpp"

namespace vt {

void ClockView::SetText(const std::string& timeText) {
    if (ui::Text* text = Owner().Get<ui::Text>()) {
        text->SetText(timeText);
    }
}

}  // namespace vt
