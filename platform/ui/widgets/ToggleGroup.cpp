/*
 * Holds raw pointers to its enabled toggles and, when one reports itself on, switches the rest off
 * without being called back.
 */
#include "ui/widgets/ToggleGroup.hpp"

#include <algorithm>

#include "ui/widgets/Toggle.hpp"

namespace vt::ui {

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> on;
    for (Toggle* toggle : _toggles) {
        if (toggle->IsOn()) {
            on.push_back(toggle);
        }
    }
    return on;
}

void ToggleGroup::SetAllTogglesOff() {
    // Switching off is allowed for the duration, or the last toggle on would refuse.
    const bool allowed = _allowSwitchOff;
    _allowSwitchOff = true;
    const std::vector<Toggle*> toggles = _toggles;
    for (Toggle* toggle : toggles) {
        toggle->SetIsOn(false);
    }
    _allowSwitchOff = allowed;
}

void ToggleGroup::Register(Toggle* toggle) {
    if (std::find(_toggles.begin(), _toggles.end(), toggle) == _toggles.end()) {
        _toggles.push_back(toggle);
    }
}

void ToggleGroup::Unregister(Toggle* toggle) {
    std::erase(_toggles, toggle);
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle) {
    // Iterates over a copy, since a toggle's handlers may register or unregister toggles
    // meanwhile.
    const std::vector<Toggle*> toggles = _toggles;
    for (Toggle* other : toggles) {
        if (other != toggle && other->IsOn()) {
            other->SetIsOnFromGroup(false);
        }
    }
}

}  // namespace vt::ui
